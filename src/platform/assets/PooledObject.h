#pragma once
// The spawn notification of pooled objects: a component that implements it is told each time a
// pool hands its object out again.
class PooledObject {
public:
    virtual ~PooledObject() = default;
    virtual void OnObjectSpawn() = 0;
};
