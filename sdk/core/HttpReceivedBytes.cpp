/*
 * Reads the kernel's TCP statistics for a socket and returns the received-byte count, or -1 when
 * the call fails or the count is absent.
 */
#include "sdk/core/HttpReceivedBytes.h"

#include <linux/in.h>
#include <linux/tcp.h>
#include <sys/socket.h>

#include <cstddef>

namespace strikeline::sdk {

long long ReceivedBytes(int socket) {
  struct tcp_info info {};
  socklen_t length = sizeof info;
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return -1;
  // An older kernel fills in a shorter struct; without this check the zeroed field would pass for
  // a real count of 0.
  if (length < offsetof(struct tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) return -1;
  return static_cast<long long>(info.tcpi_bytes_received);
}

}  // namespace strikeline::sdk
