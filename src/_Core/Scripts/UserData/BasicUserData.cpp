/*
 * Names the fields of the player record that reflection handles; the `dirty` flag is not among
 * them, so it stays a run-time mark.
 */
#include "_Core/Scripts/UserData/BasicUserData.h"

#include "engine/core/FieldCodec.h"

void BasicUserData::Reflect(strikeline::TypeBuilder<BasicUserData>& t) {
  t.Field("uid", &BasicUserData::uid)
      .Field("name", &BasicUserData::name)
      .Field("facebookID", &BasicUserData::facebookID)
      .Field("soundOn", &BasicUserData::soundOn)
      .Field("musicOn", &BasicUserData::musicOn)
      .Field("vip", &BasicUserData::vip)
      .Field("level", &BasicUserData::level);
}
