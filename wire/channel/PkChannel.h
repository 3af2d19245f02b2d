#pragma once
// Ids of the channel family 99 (room connection).

#define WIRE_PK_CHANNEL(X)
