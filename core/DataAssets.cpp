#include "core/DataAssets.h"

void TextureItemObj::OnBeforeSerialize() {
  list.clear();
  for (auto& [id, texture] : m_dic) list.push_back({id, texture});
}

void TextureItemObj::OnAfterDeserialize() {
  RebuildWithDuplicates(
      m_dic, list, "Dummy Data_", [](const TextureItem& r) -> const std::string& { return r.id; },
      [](const TextureItem& r) { return r.texture; });
}

std::shared_ptr<platform::Texture> TextureItemObj::GetValue(const std::string& id) const {
  if (auto* t = m_dic.Find(id)) return *t;
  throw MissingIdError(id);
}
