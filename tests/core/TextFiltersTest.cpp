// Banned words, colour codes, form checks and web reply values.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/RichUtil.h"
#include "core/Slang.h"
#include "core/Util.h"
#include "core/cGlobalFunctions.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// The word lists are static state that outlasts a test, so both ends reset them; a list left
// behind would decide whether the next test's object is accepted.
class Words : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Slang::ResetForTests();
  }
  void TearDown() override {
    Slang::ResetForTests();
    EngineTest::TearDown();
  }
  // The fields are filled while the BuildScope is alive and it closes on return, so callers get an
  // object whose lists already answer Slang's static calls. Both lists are texts with one entry
  // per line.
  Slang* Make(const std::string& banned, const std::string& allowed, bool isOverride = false) {
    BuildScope scope;
    auto* s = GameObject::Create("slang")->AddComponent<Slang>();
    s->SlangDataBase = banned;
    s->SlangWhiteList = allowed;
    s->isOverride = isOverride;
    return s;
  }
};

}  // namespace

TEST_F(Words, FilterMasksBannedWordsAndAllowedWordsShieldThem) {
  // The trailing newline leaves an empty last entry, which must match nothing.
  Make("bad\n", "");
  struct Case {
    const char* in;
    const char* out;
  };
  // Matching is by substring and exact case: "badge" becomes "OOOge" while "Bad" passes. A masked
  // character becomes one O, and double spaces survive.
  for (const Case& c : {Case{"too bad", "too OOO"}, Case{"badge", "OOOge"}, Case{"a  bad  b", "a  OOO  b"},
                        Case{"Bad", "Bad"}, Case{"", ""}})
    EXPECT_EQ(Slang::Filter(c.in), c.out) << c.in;

  // An allowed word shields the banned one inside it where it stands as a whole word. In "badges"
  // it is just a prefix, so "bad" is still masked.
  Slang::SetUpForTest({"bad", ""}, {"badge"});
  for (const Case& c : {Case{"badge", "badge"}, Case{"my badge is bad", "my badge is OOO"},
                        Case{"bad badge badge bad", "OOO badge badge OOO"}, Case{"badges", "OOOges"}})
    EXPECT_EQ(Slang::Filter(c.in), c.out) << c.in;

  // Masks count characters, so positions after wide characters stay right.
  Slang::SetUpForTest({"jelek"}, {"jelekñ"});
  // ñ takes two bytes in UTF-8, so a mask placed by byte offset would land one position off after
  // it.
  EXPECT_EQ(Slang::Filter("ñ jelek jelekñ jelek"), "ñ OOOOO jelekñ OOOOO");
}

TEST_F(Words, ColorFilterMarksTheFirstBannedWordWhateverItsCase) {
  Make(" bad \nugly\n", "");
  EXPECT_EQ(Slang::ColorFilter("Bad Guild"), "<color=#ff0000>Bad</color> Guild");
  EXPECT_EQ(Slang::ColorFilter("so UGLY and bad"), "so UGLY and <color=#ff0000>bad</color>");  // list order
  // A text that already holds a colour tag comes back unchanged, so tags are not nested.
  EXPECT_EQ(Slang::ColorFilter("<color=#ff0000>x</color> bad"), "<color=#ff0000>x</color> bad");
  EXPECT_EQ(Slang::ColorFilter("fine name"), "fine name");  // the empty last line marks nothing
  // Unlike ColorFilter, isSlang compares case.
  EXPECT_FALSE(Slang::isSlang("Bad"));
  EXPECT_TRUE(Slang::isSlang("a bad name"));
  EXPECT_FALSE(Slang::isSlang("fine"));
}

TEST_F(Words, ASecondFilterObjectReplacesTheFirstOnlyWithOverride) {
  Make("one", "");
  Make("two", "");
  EXPECT_EQ(Slang::Filter("one two"), "OOO two");
  // Override swaps the whole list instead of adding to it: "one" passes again, and the five
  // letters of "three" become five Os.
  Make("three", "", /*isOverride=*/true);
  EXPECT_EQ(Slang::Filter("one two three"), "one two OOOOO");
  EXPECT_EQ(Slang::SplitLines(" a \n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(RichText, BracketCodesBecomeColourTags) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A colour left open is closed at the end of the text; both bracket forms close it earlier. The
  // "line" input holds a backslash followed by the letter n, not a real line break.
  for (const Case& c : {Case{"[FF0000]red", "<color=#FF0000>red</color>"},
                        Case{"[FF0000]red[-] tail", "<color=#FF0000>red</color> tail"},
                        Case{"[FFCE00]gold[\\] x", "<color=#FFCE00>gold</color> x"},
                        Case{"line\\nnext", "line<br>next"}, Case{"plain", "plain"}})
    EXPECT_EQ(RichUtil::ConvertBBCodeToHTML(c.in), c.out) << c.in;
  EXPECT_EQ(RichUtil::AddColor("x", "FFCE00"), "<color=#FFCE00>x</color>");
  EXPECT_EQ(RichUtil::AddColorEnd("x"), "x</color>");
}

TEST(FormChecks, EmailAddresses) {
  struct Case {
    const char* email;
    bool valid;
  };
  // Quoted local parts, address literals and non-ASCII domains pass. Doubled or leading dots, a
  // domain without a dot and labels edged by hyphens do not.
  for (const Case& c : {Case{"a@b.co", true}, Case{"first.last@mail.example.com", true},
                        Case{"User+tag@Example.COM", true}, Case{"nama@bücher.example", true},
                        Case{"\"quoted name\"@example.com", true}, Case{"x@[192.168.0.1]", true},
                        Case{"a..b@example.com", false}, Case{"", false}, Case{"   ", false},
                        Case{"no-at-sign", false}, Case{"a@b", false}, Case{".a@example.com", false},
                        Case{"a@-bad-.example", false}})
    EXPECT_EQ(cGlobalFunctions::IsValidEmail(c.email), c.valid) << c.email;
  EXPECT_TRUE(Util::IsEmailValid("a@b.co"));
  // A hostile text ends within its work limit instead of stalling.
  EXPECT_FALSE(cGlobalFunctions::IsValidEmail(std::string(5000, 'a') + "!@example.com"));
}

TEST(FormChecks, AccountIdAndBlankTexts) {
  EXPECT_TRUE(cGlobalFunctions::CheckOnlyNumeric("0123"));
  EXPECT_FALSE(cGlobalFunctions::CheckOnlyNumeric(""));
  EXPECT_FALSE(cGlobalFunctions::CheckOnlyNumeric("12a"));
  EXPECT_FALSE(cGlobalFunctions::CheckOnlyNumeric("１２"));  // full-width digits are not ASCII
  // This check strips what it refuses instead of failing, and it drops both bytes of ñ.
  EXPECT_EQ(cGlobalFunctions::CheckNumericOrLanguage("ab_c 1!"), "abc1");
  EXPECT_EQ(cGlobalFunctions::CheckNumericOrLanguage("ñame9"), "ame9");
  struct Case {
    const char* in;
    const char* out;
  };
  // Spaces, tabs and the Thai letter are dropped while é stays. The literal is split before "ai"
  // because a hex escape takes in all hex digits that follow, and a is one.
  for (const Case& c : {Case{"plainAscii1", "plainAscii1"}, Case{"a b", "ab"}, Case{"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
                        Case{"th\xE0\xB8\x81" "ai", "thai"}, Case{"tab\there", "tabhere"}})
    EXPECT_EQ(cGlobalFunctions::CheckThaiTyped(c.in), c.out) << c.in;
  EXPECT_TRUE(Util::IsEmptyCheck(""));
  EXPECT_TRUE(Util::IsEmptyCheck("   "));
  // Blank means spaces alone; a tab counts as content.
  EXPECT_FALSE(Util::IsEmptyCheck(" \t "));
  EXPECT_FALSE(Util::IsEmptyCheck(" a"));
  // Three separators give four parts, so positions stay fixed even when a part is empty.
  EXPECT_EQ(Util::Split("0|k||", '|'), (std::vector<std::string>{"0", "k", "", ""})) << "empty parts are kept";
  EXPECT_EQ(Util::Split("", '|'), std::vector<std::string>{""});
  EXPECT_EQ(StringFilterUtil::RemoveLineFilter("a\xE2\x80\x8C" "b\xE2\x80\x8C"), "ab");
}

TEST(WebReplies, ValuesInOrderOfAppearance) {
  // Position in the text decides the order, not the key: jsonrtn1 comes before jsonrtn0. Numbers
  // come back as text.
  EXPECT_EQ(TavriJson::ParseJson(R"({"jsonrtn1":"x","jsonrtn0":"y","n":42,"f":1.5})"),
            (std::vector<std::string>{"x", "y", "42", "1.5"}));
  EXPECT_THROW(TavriJson::ParseJson("[1,2]"), std::invalid_argument);
  EXPECT_THROW(TavriJson::ParseJson("not json"), std::invalid_argument);
  EXPECT_THROW(TavriJson::ParseJson(R"({"a":null})"), std::invalid_argument);
}

TEST(SmallHelpers, ParentingSwapAndMerge) {
  Engine::Reset();
  auto* parent = GameObject::Create("popups")->transform();
  auto* child = GameObject::Create("popup")->transform();
  // The child starts away from the origin so that the reset of its local position shows.
  child->SetPosition({5, 5, 5});
  TransformUtil::SetParentWithDefaultLocal(child, parent, {1, 1, 1});
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->localPosition(), Vector3::zero());
  EXPECT_EQ(child->localScale(), Vector3::one());
  std::vector<int> list{1, 2, 3};
  cGlobalFunctions::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Util::CopyAndMerge(list, std::vector<int>{9}), (std::vector<int>{3, 2, 1, 9}));
  Engine::Reset();
}
