/*
 * Registers the free-play song entry with the runtime, exposing its three-argument constructor and
 * its fields by name.
 */
#include "source/progress/SongMetadata.h"

RT_REFLECT(SongMetadata, "SongMetadata", "SongMetadata") {
    b.ctor<std::string, int32_t, std::string>({std::string(), 0, std::string()})
        .field("songName", &SongMetadata::songName)
        .field("week", &SongMetadata::week)
        .field("songCharacter", &SongMetadata::songCharacter);
}
