#pragma once

// Holds one reference to a device family's shared link for a test's length.
template<typename Link> struct LinkReference
{
    LinkReference() : link(Link::getInstance()) { }
    ~LinkReference() { Link::releaseInstance(); }
    LinkReference(const LinkReference &) = delete;
    LinkReference &operator=(const LinkReference &) = delete;

    Link *link;
};
