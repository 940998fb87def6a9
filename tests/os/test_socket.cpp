// The sockets' poll: what a peer sent before it left is reported before its end, and
// the end only once.
#include "os/os_socket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {
// The poll's callback receives just a socket and its events, with no context pointer, so the
// records go through this shared list; a test clears it before a poll whose reports it counts.
std::vector<std::pair<int, int>>& gemeldet()
{
    static std::vector<std::pair<int, int>> m;
    return m;
}
void merken(int sock, int events) { gemeldet().push_back({sock, events}); }
} // namespace

TEST(Os_Socket, EndOfStreamComesAfterTheDataAndOnce)
{
    int paar[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, paar), 0);
    const int ich = paar[0];
    Os_Socket_Select(ich, OS_SOCKET_FD_READ | OS_SOCKET_FD_CLOSE);
    gemeldet().clear();
    EXPECT_EQ(Os_Socket_Poll(merken), 0);
    ASSERT_EQ(::write(paar[1], "hallo", 5), 5);
    ::close(paar[1]);

    // Data and end of stream are both pending by now, yet one call reports the data alone.
    EXPECT_EQ(Os_Socket_Poll(merken), 1);
    ASSERT_EQ(gemeldet().size(), 1u);
    EXPECT_EQ(gemeldet()[0], std::make_pair(ich, OS_SOCKET_FD_READ));
    // Eight bytes hold all five of "hallo", so a single receive drains the socket and leaves just
    // the end for the next poll.
    char buffer[8];
    Os_Socket_Result r = Os_Socket_Recv(ich, buffer, sizeof buffer);
    EXPECT_EQ(r.status, Os_Socket_Status::Ok);
    EXPECT_EQ(r.bytes, 5);

    gemeldet().clear();
    EXPECT_EQ(Os_Socket_Poll(merken), 1);
    ASSERT_EQ(gemeldet().size(), 1u);
    EXPECT_EQ(gemeldet()[0], std::make_pair(ich, OS_SOCKET_FD_CLOSE));
    EXPECT_EQ(Os_Socket_Recv(ich, buffer, sizeof buffer).status, Os_Socket_Status::Closed);
    // The socket is still open and at its end here, so a poll that kept no note of the reported
    // close would return 1 again.
    EXPECT_EQ(Os_Socket_Poll(merken), 0);
    EXPECT_EQ(Os_Socket_Close(ich, nullptr), 1);
}

TEST(Os_Socket, SendToAGoneSocketIsAnErrorWithoutSignal)
{
    int paar[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, paar), 0);
    ::close(paar[1]);
    Os_Socket_Result r = Os_Socket_Send(paar[0], "x", 1); // SIGPIPE would end the test program
    EXPECT_EQ(r.status, Os_Socket_Status::Error);
    // On Linux this send fails with EPIPE, which the test expects under its Winsock name.
    EXPECT_STREQ(Os_Socket_Error_Name(r.error), "WSAESHUTDOWN");
    Os_Socket_Close(paar[0], nullptr);
}
