/*
 * Registers scene parts by id; ResourceItemBase skips an empty id, and both classes can deactivate
 * their own object.
 */
#include "core/ResourceItemBase.h"

void ResourceItemBase::Start() {
  if (disableAtStart) gameObject()->SetActive(false);
  if (!id.empty()) ResourceContainer::Register(id, this);
}

void ResourceTag::Awake() {
  for (platform::Object* child : childs) ResourceContainer::Register(id, child);
  if (isDisableInAwake) gameObject()->SetActive(false);
}
