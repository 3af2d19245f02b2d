/*
 * Maps seat serials to screen positions relative to the own seat and finds the parts registered
 * for a position. The mapping rests on the shared st_maxPlayer and st_mySerial, which must be set
 * first: ConvertSerialToPosition raises without them, while PositionOfPeerSerial logs and returns
 * -1. The At lookups return null for a position without a part, which the host mark methods
 * accept.
 */
#include "table/GameUtils.h"

#include <stdexcept>
#include <typeindex>

#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "wire/room/RoomRecords.h"

namespace {

// The part of type T registered for a position; none when the position is
// out of range, or has no part of that type.
template <class T>
T* PartAt(int position) {
  if (position < 0 || position > 12) return nullptr;
  if (!ResourceContainer::Instance()) return nullptr;
  const auto* table = ResourceContainer::GetAllByID(ResourceContainer::playerstring[static_cast<std::size_t>(position)]);
  if (table == nullptr) return nullptr;
  // Parts are filed under their exact type, which is what the static_cast below relies on.
  auto it = table->find(std::type_index(typeid(T)));
  return it == table->end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace

int GameUtils::ConvertSerialToPosition(int serial) {
  const int m = st_maxPlayer;
  const int s = st_mySerial;
  if (m == -1 || s == -1)
    throw std::logic_error("GameRoomUtil: the seat state is not set (max player " + std::to_string(m) +
                           ", own serial " + std::to_string(s) + ")");
  if (serial == 99 || serial == 255 || serial == -1) return -1;
  if (m == 2) return serial == s ? 0 : 2;
  if (serial >= m || serial < 0 || m <= 0) return -1;
  // Turns the table so the own seat is 0. With 5 chairs and own serial 3, serial 1 gives (1 - 3 +
  // 5) % 5 = 3; adding m keeps the value from going negative.
  if (s < m) return (serial - s + m) % m;
  // A watcher's serial is not below m, so positions equal serials here.
  return (serial + m) % m;
}

int GameUtils::ConvertCardIdx(const stCARD& card) { return ConvertCardIdx(card.nTYPE, card.nNO); }

platform::Vector3 GameUtils::TransformZPosition(platform::Vector3 point, float targetZ) {
  platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) return {point.x, point.y, targetZ};
  platform::Vector3 screen = camera->WorldToScreenPoint(point);
  const float cameraZ = camera->transform()->position().z;
  // Screen z is the distance from the camera: with the camera at z -10 and a target of 0 it is 10.
  // This takes the camera to look along +z.
  screen.z = targetZ - cameraZ;
  return camera->ScreenToWorldPoint(screen);
}

void GameUtils::ResetForTests() {
  st_maxPlayer = -1;
  st_mySerial = -1;
  st_mySex = -1;
  st_anti.clear();
  st_minLimit.clear();
  st_globalTweenTime = 0.3f;
  st_playerWinlosecache.clear();
}

int GameUtils::PositionOfPeerSerial(int serial, const std::string& what) {
  if (st_maxPlayer <= 0 || st_mySerial < 0) {
    platform::Log::Warning(what + " names serial " + std::to_string(serial) +
                           " before the room's seats are known; skipped");
    return -1;
  }
  // With two chairs every other serial maps to the top seat, so a serial past
  // the room's chairs is checked here.
  const int position = serial >= 0 && serial < st_maxPlayer ? ConvertSerialToPosition(serial) : -1;
  if (position < 0)
    platform::Log::Warning(what + " names serial " + std::to_string(serial) + ", which has no seat; skipped");
  return position;
}

GameUserPosition* GameUserPosition::At(int position) { return PartAt<GameUserPosition>(position); }

HostUserPosition* HostUserPosition::At(int position) { return PartAt<HostUserPosition>(position); }

void HostUserPosition::Show(bool show) {
  if (platform::GameObject* mark = hostSpriteObject.get()) mark->SetActive(show);
}

void HostUserPosition::HideAll(int last) {
  for (int i = 0; i <= last; ++i)
    if (HostUserPosition* h = At(i)) h->Show(false);
}

void HostUserPosition::SetUpHost(int position) {
  // Cleared first, so a position of -1 leaves positions 0 to 3 without a mark.
  HideAll(3);
  if (HostUserPosition* h = At(position)) h->Show(true);
}

void HostUserPosition::ClearHost(int position) {
  if (HostUserPosition* h = At(position)) h->Show(false);
}
