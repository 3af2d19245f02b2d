#pragma once
// The dice table seated and ready to bet: helpers for the chip-button list,
// bet records, the chip entities and the peer's bet requests.

#include <cmath>
#include <string>
#include <vector>

#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADWorldView.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/media/Audio.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace dicetest {

inline constexpr std::int64_t kMaxBet = 1000000;
inline const std::vector<std::int64_t> kValues = {100, 200, 1000, 2000, 5000};

class ChipTest : public AnimalDiceTest {
 protected:
  // The table as the client builds it, with its world view, and the room's
  // betting cap set.
  void BuildWithWorldView() {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->stMAX_BETMONEY = stINT64::FromInt64(kMaxBet);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableSceneParts parts = AnimalDiceWiring::Parts();
      BindAnimalDiceWorldView(parts);
      TableScene::Build(std::move(parts));
    }
    MakeSound();
    Frames(2);
  }
  static R_42_BETBTN Buttons(const std::vector<std::int64_t>& values, std::vector<int> states = {}) {
    R_42_BETBTN pk;
    for (std::size_t i = 0; i < values.size(); ++i) {
      stBUTTONSET b;
      b.nINDEX = static_cast<int>(22 + i);
      b.nSTATE = i < states.size() ? states[i] : 1;
      b.stMONEY = stINT64::FromInt64(values[i]);
      pk.lBTNS.push_back(b);
    }
    return pk;
  }
  static st42_BET_DATA BetOf(int serial, eADBetPlace place, int button, std::int64_t amount, std::int64_t have,
                             std::int64_t gap = 0) {
    st42_BET_DATA d;
    d.stUSER.nSERIAL = serial;
    d.stUSER.szID = "p" + std::to_string(serial);
    d.nTABLEPOS = static_cast<int>(place);
    d.nBTNIDX = button;
    d.stBETMONEY = stINT64::FromInt64(amount);
    d.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
    d.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(gap);
    return d;
  }
  static R_42_BET Broadcast(std::vector<st42_BET_DATA> bets) {
    R_42_BET pk;
    if (!bets.empty()) pk.szNICK = bets.front().stUSER.szID;
    pk.lBET = std::move(bets);
    return pk;
  }

  // Seats four players (own serial 0, 1000 gold each) and sends the chip values.
  void Ready(const std::vector<std::int64_t>& values = kValues) {
    BuildDice(0);
    cGlobalInfos::_g_pacIntoRoomOK_ID->stMAX_BETMONEY = stINT64::FromInt64(kMaxBet);
    Seat(Chairs(4, 0));
    if (!values.empty()) Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(values));
  }

  static ADChipBettingManager* Manager() { return ADChipBettingManager::Find(); }
  static ADAnteDependSetting* Ante() { return ADAnteDependSetting::Find(); }
  static ADChipSpawner* Spawner() { return ADChipSpawner::Find(); }
  static ADResultPartInfoStoring* Store() { return ADResultPartInfoStoring::Find(); }
  static platform::EntityManager& Entities() {
    return platform::World::DefaultGameObjectInjectionWorld()->EntityManager();
  }
  static std::vector<platform::Entity> Chips() { return Entities().Query<ADChipTag>(); }
  static const ADChipTag& Tag(platform::Entity e) { return Entities().GetComponentData<ADChipTag>(e); }
  static platform::Vector3 At(platform::Entity e) { return Entities().GetComponentData<platform::Translation>(e).Value; }
  static platform::Vector3 BoardAt(eADBetPlace place) { return Manager()->GetTablePositionFromBetPlace(place); }

  // Effect sources "Eff1".. beside the test sound's "Eff0", up to count in all.
  static void EffectSources(int count) {
    Sound* sound = Sound::Instance();
    for (int i = static_cast<int>(sound->asEff.size()); i < count; ++i)
      sound->asEff.emplace_back(platform::GameObject::Create("Eff" + std::to_string(i), sound->gameObject())
                                    ->AddComponent<platform::AudioSource>());
  }
  // Equal up to float rounding.
  static bool Near(platform::Vector3 a, platform::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
  }

  // How often a clip started on the effect sources.
  static int Started(const std::string& clip, const std::string& source = "") {
    int n = 0;
    for (const auto& r : platform::AudioRecorder::Played())
      if (r.kind != platform::AudioRecord::Kind::Stop && r.clip == clip && (source.empty() || r.source == source)) ++n;
    return n;
  }

  // The bet requests the client sent so far (the peer's own marker bounds the wait).
  std::vector<S_42_REQ_BET> BetRequests() {
    std::vector<S_42_REQ_BET> out;
    for (const auto& m : Requests())
      if (m.id == static_cast<std::int32_t>(ANIMALDICE_PK::S_42_REQ_BET)) out.push_back(Read<S_42_REQ_BET>(m));
    return out;
  }
};

}  // namespace dicetest
