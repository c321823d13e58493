#pragma once
// A path carried by a scene object: control points in the object's local space, queried in world
// space. The world path is rebuilt when the points change or the object has moved, and every
// rebuild after the first notifies the listeners.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/path/VertexPath.h"

class PathShape : public Component {
public:
    float spacing = 0.1f;

    void SetControlPoints(std::vector<glm::vec3> localPoints, bool closed = false);
    const std::vector<glm::vec3>& controlPoints() const { return points_; }

    // The world-space path, up to date with the object's transform.
    const VertexPath& path();

    // Change notification: returns an id for RemoveListener.
    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);

private:
    void Rebuild();

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    bool built_ = false;
    glm::mat4 builtFor_{0.0f};
    VertexPath path_;
    struct Listener {
        int id;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 0;
};
