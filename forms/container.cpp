/*
 * Defines the constructor and destructor where Peer is a complete type, as unique_ptr needs.
 */
#include "forms/container.h"

#include "forms/qt/peer.h"

namespace forms {

Container::Container(Peer peer) : peer_(std::make_unique<Peer>(std::move(peer))) {}

Container::~Container() = default;

}  // namespace forms
