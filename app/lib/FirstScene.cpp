/*
 * Builds the first scene from the client configuration and the data folder. RegisterFirstScene
 * only stores a builder, which runs when the scene is loaded, so ClientConfig has to be read
 * before that load. The builder creates the objects in a fixed order and hands the DBManager and
 * Slang components it has just made to LoadEditorData and LoadSlangData, which each parse the same
 * Start.json for their own object. Both return false with error set on unusable data; the builder
 * logs that and goes on, so the scene still comes up with whatever was filled in.
 */
#include "app/lib/FirstScene.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "comm/web/AssetBundles.h"
#include "comm/web/ImageCaches.h"
#include "comm/web/PhotoUploads.h"
#include "comm/web/cWWWManager.h"
#include "comm/web/webConnectInfo.h"
#include "core/ClientConfig.h"
#include "core/DBManager.h"
#include "core/JavaCallTest.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "guild/GuildWiring.h"
#include "lobby/LobbyWiring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "platform/render/Art.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/ui/Color.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"

namespace app {

using platform::GameObject;
using platform::Json;
using platform::Log;

namespace {

// A missing key or a value that is no array gives an empty list, and entries that are not strings
// are dropped, so later ones move up: ["a", 3, "b"] gives "a", "b".
std::vector<std::string> Strings(const Json& object, const char* key) {
  std::vector<std::string> out;
  if (auto it = object.find(key); it != object.end() && it->is_array())
    for (const Json& v : *it)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

std::string String(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The result of the parse is ignored: white stands wherever the parser writes nothing to c.
platform::Color ColorOf(const std::string& html) {
  platform::Color c = platform::Color::white();
  platform::ColorUtility::TryParseHtmlString(html, c);
  return c;
}

// A guide page: its picture from the art folder, or drawn from its name, at
// the guide's page size.
std::shared_ptr<platform::Texture> GuidePage(const std::string& name) {
  constexpr int kWidth = 866, kHeight = 560;
  auto texture = std::make_shared<platform::Texture>();
  texture->name = name;
  const platform::render::Surface* art = platform::render::Art::Get(name, kWidth, kHeight);
  // Without art the page is still returned, with only its name set, so the pages after it keep
  // their numbers.
  if (!art || art->empty()) return texture;
  *texture = platform::Texture(art->width(), art->height());
  // The assignment replaced the whole texture, its name included, so the name is set again.
  texture->name = name;
  // The byte count comes from the texture, which was sized from the art itself rather than from
  // kWidth and kHeight; the copy needs both to use the same bytes per pixel and row order.
  std::memcpy(texture->pixels.data(), art->data(), texture->pixels.size());
  return texture;
}

// Pages "PAGE_0", "PAGE_1", ... in the listed order.
TextureItemObj GuideSet(const Json& object, const char* key) {
  TextureItemObj set;
  set.name = key;
  const std::vector<std::string> names = Strings(object, key);
  for (std::size_t i = 0; i < names.size(); ++i) set.list.push_back({"PAGE_" + std::to_string(i), GuidePage(names[i])});
  set.OnAfterDeserialize();
  return set;
}

}  // namespace

bool LoadEditorData(const std::string& path, DBManager& db, std::string& error) {
  auto text = platform::Files::ReadAllText(path);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  platform::JsonParseResult parsed = platform::ParseJson(*text);
  if (!parsed.value || !parsed.value->is_object()) {
    error = path + ": " + (parsed.value ? std::string("not an object") : parsed.error);
    return false;
  }
  auto it = parsed.value->find("DBManager");
  if (it == parsed.value->end() || !it->is_object()) {
    error = path + ": no DBManager object";
    return false;
  }
  const Json& d = *it;
  db.logo = String(d, "logo");
  db.adminNickName = String(d, "adminNickName");
  db.maleSprites = Strings(d, "maleSprites");
  db.femaleSprites = Strings(d, "femaleSprites");
  db.loadingSprite = String(d, "loadingSprite");
  // Emptied before filling, as the lists below are, so loading again replaces the entries instead
  // of adding to them.
  db.randColors.clear();
  for (const std::string& c : Strings(d, "randColors")) db.randColors.push_back(ColorOf(c));
  db.gameInfoList.clear();
  if (auto games = d.find("gameInfoList"); games != d.end() && games->is_array()) {
    for (const Json& g : *games) {
      if (!g.is_object()) continue;
      GameLocalInfo info{String(g, "gameCode"), String(g, "gameName"), String(g, "gameLocalName"),
                         ColorOf(String(g, "gameColor"))};
      if (info.gameCode.empty()) continue;
      bool repeated = false;
      // Checks the code against those already taken. A repeat fails the whole load rather than
      // being skipped; by then the fields and games before it are already in db, while the guide
      // sets have not been touched.
      for (const GameLocalInfo& known : db.gameInfoList) repeated = repeated || known.gameCode == info.gameCode;
      if (repeated) {
        error = path + ": game code " + info.gameCode + " is listed twice";
        return false;
      }
      db.gameInfoList.push_back(std::move(info));
    }
  }
  // The guide picture sets per game code, English and Indonesian.
  db.guideTextureList.clear();
  if (auto guides = d.find("guideTextureList"); guides != d.end() && guides->is_array()) {
    for (const Json& g : *guides) {
      if (!g.is_object() || String(g, "gameCode").empty()) continue;
      db.guideTextureList.push_back({String(g, "gameCode"), GuideSet(g, "english"), GuideSet(g, "indonesian")});
    }
  }
  return true;
}

namespace {

// A shipped word list, a line that starts with two slashes being a comment.
std::optional<std::string> WordList(const std::string& path) {
  auto text = platform::Files::ReadAllText(path);
  if (!text) return std::nullopt;
  std::string words;
  std::size_t start = 0;
  // Goes line by line; a last line without a newline ends at the size of the text. "a\n//x\nb"
  // comes out as "a\nb". Only slashes in the first column make a comment, and blank lines are
  // kept.
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line = text->substr(start, end - start);
    if (line.rfind("//", 0) != 0) words += line + "\n";
    start = end + 1;
  }
  // Drops the newline added after the last line, so a split at newlines gives no extra empty word.
  // A file holding only comments gives an empty text, which differs from the nullopt of an
  // unreadable file.
  if (!words.empty()) words.pop_back();
  return words;
}

}  // namespace

bool LoadSlangData(const std::string& path, const std::string& dataDir, Slang& slang, std::string& error) {
  auto text = platform::Files::ReadAllText(path);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  platform::JsonParseResult parsed = platform::ParseJson(*text);
  const Json* object = parsed.value && parsed.value->is_object() ? &*parsed.value : nullptr;
  // The default iterator only fills the place when there is no object; the test of object comes
  // first below, so it is never compared.
  auto it = object ? object->find("Slang") : Json::const_iterator();
  if (!object || it == object->end() || !it->is_object()) {
    error = path + ": no Slang object";
    return false;
  }
  const Json& d = *it;
  for (auto [key, field] : {std::pair{"SlangDataBase", &slang.SlangDataBase}, {"SlangWhiteList", &slang.SlangWhiteList}}) {
    const std::string list = String(d, key);
    // Both lists are required: a key that is missing or empty counts as unreadable, without trying
    // dataDir itself as a file.
    auto words = list.empty() ? std::nullopt : WordList(dataDir + "/" + list);
    if (!words) {
      error = path + ": the word list " + key + " (\"" + list + "\") cannot be read";
      return false;
    }
    *field = *words;
  }
  // The mask is optional; without one the value the Slang component already has stays.
  if (const std::string mask = String(d, "filterCharacter"); !mask.empty()) slang.filterCharacter = mask;
  return true;
}

void RegisterFirstScene() {
  platform::SceneRegistry::Register(kFirstScene, [](platform::Scene&) {
    // The build settings, written into the client state when created.
    auto* build = GameObject::Create("BuildSettings")->AddComponent<TavriBranch::BuildApplier>();
    // A setting missing from the configuration keeps the component's own default, here and for the
    // three that follow.
    build->version = ClientConfig::String("build.version").value_or(build->version);
    build->gameCode = ClientConfig::String("build.gameCode").value_or(build->gameCode);
    build->debugCode = ClientConfig::String("build.debugCode").value_or(build->debugCode);
    if (auto zone = ClientConfig::String("build.zoneId")) build->zoneId = *zone;
    platform::DontDestroyOnLoad(build->gameObject());

    auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    strings->m_strDatas = StringTableFiles::LoadDefaultTables();

    auto* scenes = GameObject::Create("SceneManager");
    scenes->AddComponent<cSceneManager>();
    scenes->AddComponent<SceneLoader>();
    GameObject::Create("ScreenSet")->AddComponent<cScreenMgr>();

    auto* web = GameObject::Create("WebManager");
    auto* www = web->AddComponent<cWWWManager>();
    if (auto list = cWWWManager::LoadUrlList(std::string(CASINO_DATA_DIR) + "/weburl.json")) www->_urlListDomain = *list;
    else Log::Error("the URL table's paths could not be read");
    web->AddComponent<webConnectInfo>();
    web->AddComponent<AssetBundleManager>();
    web->AddComponent<TavriImageCache>();
    web->AddComponent<LocalImageCache>();
    web->AddComponent<FileUpLoader>();
    web->AddComponent<cFacebookPhotoUpload>();
    web->AddComponent<cGooglePhotoUpload>();

    // The main-server dispatcher with the handler components placed on it:
    // they take their ids before the dispatcher's own handlers.
    auto* dispatcher = GameObject::Create("SocketProcess");
    dispatcher->AddComponent<Main_Connected>();
    dispatcher->AddComponent<Main_ShowScene>();
    dispatcher->AddComponent<Main_DataTimeOut>();
    dispatcher->AddComponent<cSocketProcess>();
    // The lobby's and the guild's handlers go on the same object after cSocketProcess, unlike the
    // three above, so moving these calls changes the order of the components.
    LobbyWiring::PlaceHandlers(dispatcher);
    GuildWiring::PlaceHandlers(dispatcher);
    GameObject::Create("GameSocketProcess")->AddComponent<cGameSocketProcess>();
    GameObject::Create("JavaCallTest")->AddComponent<JavaCallTest>();

    auto* db = GameObject::Create("DBManager")->AddComponent<DBManager>();
    std::string error;
    // The error text is shared by both loads and read only after a false return, which sets it in
    // every case.
    if (!LoadEditorData(std::string(CASINO_DATA_DIR) + "/scenes/Start.json", *db, error))
      Log::Error("first scene editor data: " + error);

    // The banned-word filter, read when it wakes; it survives scene loads.
    auto* slang = GameObject::Create("Slang")->AddComponent<Slang>();
    if (!LoadSlangData(std::string(CASINO_DATA_DIR) + "/scenes/Start.json", CASINO_DATA_DIR, *slang, error))
      Log::Error("the word filter: " + error + "; nothing is masked");

    auto* click = GameObject::Create("ClickSound");
    auto* touch = click->AddComponent<TouchDownOnButton>();
    auto* source = click->AddComponent<platform::AudioSource>();
    source->clip = platform::AudioClip::Load("E_CLICK");
    // A missing clip does not stop the scene; the source is still linked below, with no clip to
    // play.
    if (!source->clip) Log::Error("the click sound \"E_CLICK\" is not in the sound catalogue");
    touch->source = source;
    // The asset-bundle manager asks for the login scene when it starts.
  });
}

}  // namespace app
