// The device question of DBManager, apart: the device facts are declared
// beside the application facts of the UI layer under the same names.
#include "core/DBManager.h"
#include "platform/services/Device.h"

int DBManager::GetOSApiVersion() {
  if (platform::Device::platform() != platform::RuntimePlatform::Android) return -1;
  return platform::Device::androidApiLevel();
}
