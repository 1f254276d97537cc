// A stage shared as a link: its map picture and stage file packed into the
// fragment of the page's address ("#stage=1.<text>"), compressed, checked by
// a checksum and marked with the version of the packing, so that no server
// is needed and a link this game cannot read says why.
#pragma once

#include <string>

// The packing this game writes; it reads this one alone.
constexpr int SHARE_LINK_VERSION = 1;
// Longest link text read: a stage of the largest map packs into far less.
constexpr size_t SHARE_LINK_MAX_CHARS = 64 * 1024;

struct SharedStage {
    std::string map_bytes;     // the PNG file
    std::string stage_bytes;   // the stage file; empty for none
};

// "stage=1.<text>": the stage packed for the fragment of a link.
std::string share_fragment(const SharedStage &stage);
// The whole link: the page's address (its own fragment dropped) and "#",
// then the fragment; the fragment alone after "#" when there is no address.
std::string share_link(const SharedStage &stage, const std::string &page_address);

enum class LinkRead { OK, NO_STAGE, NEWER, DAMAGED };

// Reads a link, a fragment ("#stage=..." or "stage=...") or an address
// whose fragment holds a stage. NO_STAGE: it holds none; NEWER: a packing
// from a later version of the game; DAMAGED: cut short or changed.
LinkRead read_share_link(const std::string &link, SharedStage *out);
// What the player is told about a link that could not be read.
const char *link_problem(LinkRead read);

// The link of a stage on disk; false (with the reason) when its files cannot
// be read.
bool stage_files_link(const std::string &map_path, const std::string &page_address, std::string *link,
                      std::string *error);

// vornash --share-link MAP.png [--base URL]: checks the stage, then prints
// its link (the fragment alone, from its "#", without an address); 0 when
// it was printed, 1 otherwise.
int share_link_command(const std::string &map_path, const std::string &page_address);

// A link the game was opened with (the page's own address), waiting for the
// title to play it; taken once.
void offer_shared_link(const std::string &link);
std::string take_offered_link();
// No link offered and no page address, as the program starts.
void forget_shared_link();
// Where the game is played from, for the links it copies: the page's address
// in the browser, empty on the desktop.
extern std::string page_address;
