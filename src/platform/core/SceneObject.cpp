/*
 * Forwards activity, component and parent changes to the World, keeping that dependency out of the
 * header; the constructor gives transform a pointer to this object.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/World.h"

SceneObject::SceneObject(std::string n) : name(std::move(n)), transform(this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool on) { World::Get().SetActive(this, on); }

void SceneObject::ComponentAdded(Component* c) { World::Get().OnComponentAdded(c); }

void SceneObject::OnParentChanged() { World::Get().RefreshActivity(this); }
