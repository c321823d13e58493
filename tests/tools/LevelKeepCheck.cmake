# The level checker with its levels kept and put back for each move, and with them built and played
# again: both must find the same plays, states and final lines. `cmake -DLEVELCHECK=... -DARGS="..."
# -P LevelKeepCheck.cmake`.
cmake_minimum_required(VERSION 3.20)
separate_arguments(args UNIX_COMMAND "${ARGS}")
foreach(mode no yes)
  execute_process(COMMAND ${LEVELCHECK} ${args} --rebuild ${mode} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "levelcheck --rebuild ${mode} failed (${rc}):\n${out}${err}")
  endif()
  # The times differ from run to run.
  string(REGEX REPLACE " +[0-9]+ ms" " _ ms" out "${out}")
  string(REGEX REPLACE "not finishable, [0-9.]+ s" "not finishable" out "${out}")
  set(out_${mode} "${out}")
endforeach()
if(NOT out_no STREQUAL out_yes)
  message(FATAL_ERROR "kept levels:\n${out_no}\nlevels built again:\n${out_yes}")
endif()
message(STATUS "${out_no}")
