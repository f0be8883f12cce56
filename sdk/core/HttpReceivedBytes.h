// How many bytes a connected TCP socket has received so far, from the kernel's
// count (TCP_INFO), for the web client's size watch; -1 where it is not known.
// Apart because the kernel's header for the count clashes with the C library's.
#pragma once

namespace strikeline::sdk {

long long ReceivedBytes(int socket);

}  // namespace strikeline::sdk
