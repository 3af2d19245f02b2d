#pragma once
// Masks listed words in texts other players wrote (room chat, profile status
// lines): each character of a listed word found in the text becomes "O".
// The list is a text resource of the build, read on first use into a tree
// keyed by whole code points, so a letter of another script never matches a
// Latin letter.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/GameObject.h"

class CSlangNode {
 public:
  CSlangNode* addChild(uint32_t idx);
  CSlangNode* findChild(uint32_t idx) const;
  bool hasChildren() const { return !children_.empty(); }
  bool isLeafNode() const { return _bLeafNode; }
  void setLeafNode(bool leaf) { _bLeafNode = leaf; }

 private:
  std::unordered_map<uint32_t, std::unique_ptr<CSlangNode>> children_;
  bool _bLeafNode = false;
};

class CIMPL {
 public:
  static constexpr std::string_view s_Punctuations = "`~!@#$%^&*()-_=+\\|[{]};:'\",<.>/?";
  static std::string_view getPunctuations() { return s_Punctuations; }

  // Every operation below works on the filter's own tree.
  bool hasSlang(const std::string& text) const;
  std::string filter(const std::string& text) const;
  // Length in code points of the longest listed word at the start of `text`
  // (already lower-cased), punctuation inside the word included.
  uint32_t match(std::u32string_view text) const;
  // Reads the list resource; false (with a log) when it is missing.
  bool addSlangFile(const std::string& pFileName);
  void addSlang(const std::string& slang);
  static bool isPunctutation(char32_t c);
  bool empty() const { return !nodeRoot.hasChildren(); }

  CSlangNode nodeRoot;
};

// The filter of the room chat and the profile panels.
class CSlangFilter : public platform::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The text unchanged when it holds no listed word, else masked. Reads the
  // list on first use.
  std::string filterSlang(const std::string& pText);
  bool hasSlang(const std::string& text);

  static inline platform::Ref<CSlangFilter> Instance;
  std::unique_ptr<CIMPL> _Impl;

 protected:
  virtual const char* ResourceName() const { return "Slang"; }
  // The tree to check and load on use: the scene's instance's for this filter.
  virtual CIMPL& LoadedImpl();
  CIMPL& OwnImpl();
};

// The same filter over the "SlangName" list, with its own tree.
class CSlangFilterName : public CSlangFilter {
 public:
  void Awake() override;
  void OnDestroy() override;
  static inline platform::Ref<CSlangFilterName> Instance;

 protected:
  const char* ResourceName() const override { return "SlangName"; }
  CIMPL& LoadedImpl() override;
};
