#pragma once
// A Domino chain as the room server keeps it, for tests: grown end by end
// from its first bone, with each bone's links, the two open places and the
// registration message of every placement, so that a test can play a chain
// live and send the same chain as a re-entry snapshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/domino/DominoMessages.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace dominotest {

inline st37_REGPLACE Place(int no, int boneIdx, int seq) {
  st37_REGPLACE p;
  p.nREGPLACE_NO = no;
  p.nBONEIDX = boneIdx;
  p.nBONESEQ = seq;
  return p;
}

// Bones join the left (-1) or right (+1) open end; every message registers
// with short raise and move times.
class ChainModel {
 public:
  R_37_BONEREG First(int serial, int id) {
    bones_ = {BoneOf(id)};
    st37_BONECHAIN_NODE node;
    node.nMYIDX = id;
    nodes_ = {node};
    left_ = Place(1, id, 1);
    right_ = Place(2, id, 2);
    next_ = 3;
    R_37_BONEREG reg = Message(serial, id);
    reg.stUPDATE_INFO.stREG_CHAIN_INFO = node;
    reg.stUPDATE_INFO.stTARGET_PLACE_INFO = Place(0, -1, 0);
    reg.stUPDATE_INFO.lNEW_PLACE_INFOS = {left_, right_};
    return reg;
  }

  // Bone id joined to the left (-1) or right (+1) open end.
  R_37_BONEREG Add(int serial, int id, int side) {
    st37_REGPLACE& end = side < 0 ? left_ : right_;
    const st37_BONE b = BoneOf(id);
    const st37_BONE& to = Of(end.nBONEIDX);
    const int pips = end.nBONESEQ == 1 ? to.nFIRST : to.nSECOND;
    EXPECT_TRUE(b.nFIRST == pips || b.nSECOND == pips) << "bone " << id << " does not fit " << pips;
    const int joined = b.nFIRST == pips ? 1 : 2;
    st37_BONECHAIN_NODE node;
    node.nMYIDX = id;
    node.nFIRSTIDX = end.nBONEIDX;
    node.nFIRSTSEQ = end.nBONESEQ;
    st37_BONECHAIN_NODE& linked = NodeOf(end.nBONEIDX);
    if (linked.nFIRSTSEQ == 0) {
      linked.nFIRSTIDX = id;
      linked.nFIRSTSEQ = joined;
    } else {
      linked.nSECONDIDX = id;
      linked.nSECONDSEQ = joined;
    }
    const st37_REGPLACE target = end;
    const st37_BONECHAIN_NODE linkedNow = linked;
    end = Place(next_++, id, 3 - joined);
    bones_.push_back(b);
    nodes_.push_back(node);

    R_37_BONEREG reg = Message(serial, id);
    reg.stUPDATE_INFO.stREG_CHAIN_INFO = node;
    reg.stUPDATE_INFO.stLINKED_CHAIN_INFO = linkedNow;
    reg.stUPDATE_INFO.stTARGET_PLACE_INFO = target;
    reg.stUPDATE_INFO.lNEW_PLACE_INFOS = {end};
    return reg;
  }

  st37_STATE_BONECHAIN State() const {
    st37_STATE_BONECHAIN s;
    s.lREG_BONES = bones_;
    s.lCHAIN_INFOS = nodes_;
    s.lREG_PLACE_INFOS = {left_, right_};
    return s;
  }

 private:
  static R_37_BONEREG Message(int serial, int id) {
    R_37_BONEREG pk;
    pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
    pk.stREG.stUSER.nSERIAL = serial;
    pk.stREG.stREG_BONE = BoneOf(id);
    stTIME raise, move;
    raise.nINDEX = static_cast<int>(Domino::EM_TIME_37::REG_BONE_RAISE_TIME);
    move.nINDEX = static_cast<int>(Domino::EM_TIME_37::REG_BONE_MOVE_TIME);
    raise.nTIME = move.nTIME = 20;
    pk.lANITIME = {raise, move};
    pk.stUPDATE_INFO.stREG_BONE = pk.stREG.stREG_BONE;
    return pk;
  }
  const st37_BONE& Of(int id) const {
    return *std::find_if(bones_.begin(), bones_.end(), [id](const st37_BONE& b) { return b.nIDX == id; });
  }
  st37_BONECHAIN_NODE& NodeOf(int id) {
    return *std::find_if(nodes_.begin(), nodes_.end(), [id](const st37_BONECHAIN_NODE& n) { return n.nMYIDX == id; });
  }

  std::vector<st37_BONE> bones_;
  std::vector<st37_BONECHAIN_NODE> nodes_;
  st37_REGPLACE left_, right_;
  int next_ = 3;
};

}  // namespace dominotest
