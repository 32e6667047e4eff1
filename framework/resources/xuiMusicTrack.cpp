/*
 * Tags the track with its kind; it starts without a stream.
 */
#include "xuiMusicTrack.h"

#include "xuiNodeKind.h"

namespace vek {

xuiMusicTrack::xuiMusicTrack() : xuiResource(xuiKindMusicTrack) {}

}  // namespace vek
