/*
 * Describes the fields of clips and their events, then checks and prepares a clip once it is
 * loaded. Loading leaves the events in order of time and turns the raw track data into tracks.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/TrackReader.h"
#include "engine/assets/Fields.h"

namespace Engine {

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("at", &AnimationEvent::at).Required();
    fields.Add("call", &AnimationEvent::call).Required();
    fields.Add("with", &AnimationEvent::with);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::_length).Required();
    fields.Add("loop", &AnimationClip::_loop);
    fields.Add("tracks", &AnimationClip::_trackData);
    fields.Add("events", &AnimationClip::_events);
}

void AnimationClip::OnLoad(const Reader& reader) {
    if (_length <= 0) reader.At("length").Fail("must be above 0");
    for (const AnimationEvent& event : _events) {
        if (event.at < 0 || event.at > 1) reader.At("events").Expected("a time from 0 to 1", event.at);
    }
    // Stable, so that events at the same time keep their order in the file.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::at);
    // The exchange empties the raw data, which is not needed once the tracks exist.
    _tracks = ReadTracks(std::exchange(_trackData, {}), _loop, reader.At("tracks"));
}

}  // namespace Engine
