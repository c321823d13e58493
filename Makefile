# Slidestack: `make play` builds and starts the game, `make test` builds and runs every test.
# Both first install the Debian packages the project needs (see `make deps`).

PRESET ?= debug
JOBS   ?= $(shell nproc)
BUILD   = build/$(PRESET)

# Compiler, build tools, libraries, the save-format peer (Mono), fonts and the X server for window tests.
PACKAGES = g++ cmake ninja-build pkg-config \
           libgtest-dev libgmock-dev libbenchmark-dev libglm-dev \
           libsdl2-dev libsdl2-ttf-dev libgl-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
           fonts-dejavu-core fonts-wqy-microhei fonts-comfortaa \
           mono-mcs mono-runtime \
           xvfb xauth

.PHONY: deps configure build play test test-asan bench clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	echo "Installing missing packages:$$missing"; \
	if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then SUDO="sudo"; \
	else echo "Cannot install packages without root. Run:"; \
	     echo "  sudo apt-get update && sudo apt-get install -y$$missing"; exit 1; fi; \
	$$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Opens the window where there is a display, else runs headless.
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/src/app/slidestack $(ARGS); \
	else echo "No display: running headless"; $(BUILD)/src/app/slidestack --headless $(ARGS); fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan:
	$(MAKE) test PRESET=asan

bench:
	$(MAKE) build PRESET=release
	build/release/bench/slidestack_bench

clean:
	rm -rf build
