#pragma once
// Ids of the login, connection, lobby entry, channel, play-set, profile, asset,
// option, language, ranking, button, banner, sharing, ad, room list, join,
// invitation, lobby chat, emoticon and crowd messages of the lobby family.

#define WIRE_PK_LOBBY(X)
