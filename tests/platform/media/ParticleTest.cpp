// Particle systems from templates, their duration, and known materials.

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Particles.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

using Particles = mediatest::MediaTest;

// Plays particle systems made from templates or added by hand, and steps frames to see when they
// stop. A system that does not loop ends once its duration has passed, so 0.5 s takes 30 frames of
// 1/60 s. Play and Stop act on child systems too unless told otherwise, and materials come from a
// table of known paths.
TEST_F(Particles, TemplateInstancePlaysForItsDurationAtItsPosition) {
  Template burst = ParticleSystem::MakeTemplate("CoinBurst", 0.5f);
  GameObject* go = Instantiate(burst, Vector3{1, 2, 3}, Quaternion::identity());
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  EXPECT_EQ(FramesUntil([&] { return ps->isStopped(); }), 30);
  ps->Play();
  Frames(6);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // The start on awake counts as well as the explicit Play.
  EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(Particles, PlayAndStopReachChildrenAndLoopsRunUntilStopped) {
  GameObject* root = GameObject::Create("stars");
  auto* a = root->AddComponent<ParticleSystem>();
  auto* b = GameObject::Create("mark", root)->AddComponent<ParticleSystem>();
  a->loop = true;
  b->duration = 0.1f;
  a->Stop();
  EXPECT_FALSE(a->isPlaying() || b->isPlaying());
  a->Play();
  // One second is well past b's 0.1 s, so b has ended by itself while a loops on.
  Frames(60);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  // Passing false keeps a call to the one system, so stopping a below leaves its child b playing.
  b->Play(false);
  a->Stop(false);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(Particles, MaterialsLoadByPathFromTheKnownTable) {
  auto m = ParticleMaterial::Load("Holdem/Material/PARTICLE_D");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->path(), "Holdem/Material/PARTICLE_D");
  // Loading a path twice gives the same object.
  EXPECT_EQ(ParticleMaterial::Load("Holdem/Material/PARTICLE_D"), m);
  EXPECT_EQ(ParticleMaterial::Load("Holdem/Material/PARTICLE_Z"), nullptr);
  EXPECT_TRUE(Log::Contains("PARTICLE_Z"));
  Template t = ParticleSystem::MakeTemplate("Mark", 1, false, "Holdem/Material/PARTICLE_7");
  auto* r = Instantiate(t)->GetComponent<ParticleSystemRenderer>();
  ASSERT_TRUE(r && r->material);
  EXPECT_EQ(r->material->path(), "Holdem/Material/PARTICLE_7");
}
