#pragma once
// Ids of the shop, store purchase, friend, mailbox, block, profile, gift, safe
// box, event, notice, web page, lobby guide, quest, free gold, coupon and
// success-reply messages of the lobby family.

#define WIRE_PK_SHOP_SOCIAL(X)
