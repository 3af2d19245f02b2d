/*
 * Handles the main server's connected and time-limit messages, reading each from the linked body
 * holder and acting through hooks or the shared client state.
 */
#include "dispatch/MainConnectionHandlers.h"

#include "core/cGlobalInfos.h"
#include "wire/lobby/ConnectionMessages.h"

void Main_Connected::Func() {
  R_00_CONNECTED message(MainDispatchLinks::Body());
  const int reconnect = MainDispatchLinks::GetReconnect ? MainDispatchLinks::GetReconnect() : 0;
  // Login is skipped only when both marks are set; an unset GetReconnect counts as 0 and so logs
  // in.
  if (!(cGlobalInfos::_g_bLogin && reconnect != 0) && MainDispatchLinks::InfoLogin) MainDispatchLinks::InfoLogin();
  if (MainDispatchLinks::ResetPingTime) MainDispatchLinks::ResetPingTime();
}

void Main_DataTimeOut::Func() {
  R_00_DATA_TIMEOUT message(MainDispatchLinks::Body());
  // Dividing by 1000.0 keeps fractions: 2500 ms becomes 2.5 s.
  cGlobalInfos::_g_fPingTime = static_cast<float>(message.nWAITPING / 1000.0);
  cGlobalInfos::_g_fLoadingTime = static_cast<float>(message.nLOADING / 1000.0);
  cGlobalInfos::_g_fInappAuthTime = static_cast<float>(message.nINAPPAUTH / 1000.0);
  cGlobalInfos::_g_fDisPingTime = static_cast<float>(message.nDISPINGTIME / 1000.0);
}
