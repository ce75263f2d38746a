#include "exchange/UploadSession.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// One pass in which the instrument's `request` arrived and every write goes
// through (or fails when `writeOk` is false): the bytes written and the
// status lines logged.
struct PassResult {
    std::string written;
    Lines status;
};

PassResult Serve(kes::UploadSession& session, const std::string& request, bool writeOk = true)
{
    session.Receive(request);
    kes::UploadSession::Pass pass = session.Next();
    PassResult result { pass.write, pass.status };
    if (!pass.write.empty())
        for (const std::string& s : session.Written(writeOk))
            result.status.push_back(s);
    return result;
}

TEST(UploadSession, PlainModeAnswersEachRequestWithOneLine)
{
    kes::UploadSession session({ "L1", "L2", "L3", "SENDFINISH" }, 10, true);
    const std::pair<std::string, Lines> expected[] = {
        { "L1\r\n", { "Already upload 25%!" } },
        { "L2\r\n", { "Already upload 50%!" } },
        { "L3\r\n", { "Already upload 75%!" } },
        { "SENDFINISH\r\n", { "Already upload 100%!", "Data upload finished!" } },
    };
    for (const auto& [write, status] : expected) {
        ASSERT_FALSE(session.finished());
        const PassResult r = Serve(session, "\r\nGETNEXT\r\n");
        EXPECT_EQ(r.written, write);
        EXPECT_EQ(r.status, status);
    }
    EXPECT_TRUE(session.finished());
    EXPECT_FALSE(session.refused());
    // Once finished, further requests get nothing.
    EXPECT_TRUE(Serve(session, "GETNEXT").written.empty());
}

TEST(UploadSession, FramedModeSendsPiecesOfAtMost45Bytes)
{
    const std::string line(50, 'x');
    kes::UploadSession session({ line, "SENDFINISH" }, 13, false);
    const std::string frame = "\x1A\x1B" + line + "\x1C\x1D";

    PassResult r = Serve(session, "GETNEXT");
    EXPECT_EQ(r.written, frame.substr(0, 45) + "\r\n");
    r = Serve(session, "GETNEXT");
    EXPECT_EQ(r.written, frame.substr(45) + "\r\n");
    EXPECT_EQ(frame.substr(45).size(), 9u);
    EXPECT_TRUE(r.status.empty());

    // The request after the last piece completes the line and is kept, so
    // the next pass answers it with the next line's first piece.
    r = Serve(session, "GETNEXT");
    EXPECT_TRUE(r.written.empty());
    EXPECT_EQ(r.status, Lines { "Already upload 50%!" });
    r = Serve(session, "");
    EXPECT_EQ(r.written, "\x1A\x1BSENDFINISH\x1C\x1D\r\n");

    r = Serve(session, "GETNEXT");
    EXPECT_TRUE(r.written.empty());
    EXPECT_EQ(r.status, (Lines { "Already upload 100%!", "Data upload finished!" }));
    EXPECT_TRUE(session.finished());
}

TEST(UploadSession, TypeRequest)
{
    struct Case {
        const char* name;
        int uploadType;
        Lines reads; // one read per pass
        bool refused;
    };
    const Case cases[] = {
        { "requested type differs", 10, { "UPLOAD13\r\n" }, true },
        { "requested type matches", 13, { "UPLOAD13\r\n" }, false },
        { "text around the request", 13, { "xxUPLOAD13yy" }, false },
        { "digits come in the next read", 13, { "UPLOAD1", "3" }, false },
        { "request cut before its digits does not refuse", 10, { "UPLOAD" }, false },
        { "unknown file against an unlisted code", 99, { "UPLOAD99" }, false },
    };
    for (const Case& c : cases) {
        kes::UploadSession session({ "A", "SENDFINISH" }, c.uploadType, true);
        Lines status;
        for (const std::string& read : c.reads) {
            const PassResult r = Serve(session, read);
            EXPECT_TRUE(r.written.empty()) << c.name;
            status.insert(status.end(), r.status.begin(), r.status.end());
        }
        EXPECT_EQ(session.refused(), c.refused) << c.name;
        EXPECT_EQ(session.finished(), c.refused) << c.name;
        EXPECT_EQ(status, c.refused ? Lines { "Data type mismatch between QVM!" } : Lines {}) << c.name;
    }

    // After an accepted type request the lines follow as usual.
    kes::UploadSession session({ "A", "SENDFINISH" }, 13, true);
    Serve(session, "UPLOAD13");
    EXPECT_EQ(Serve(session, "GETNEXT").written, "A\r\n");
}

TEST(UploadSession, FailedWritesAdvanceNothing)
{
    kes::UploadSession plain({ "A", "SENDFINISH" }, 10, true);
    EXPECT_EQ(Serve(plain, "GETNEXT", false).written, "A\r\n");
    EXPECT_EQ(plain.sent(), 0u);
    PassResult r = Serve(plain, "GETNEXT");
    EXPECT_EQ(r.written, "A\r\n");
    EXPECT_EQ(r.status, Lines { "Already upload 50%!" });

    kes::UploadSession framed({ std::string(60, 'y'), "SENDFINISH" }, 10, false);
    const std::string first = Serve(framed, "GETNEXT", false).written;
    EXPECT_EQ(Serve(framed, "GETNEXT").written, first);
    EXPECT_NE(Serve(framed, "GETNEXT").written, first);
}

TEST(UploadSession, BadInputFromTheLine)
{
    // A NUL ends what a read gives.
    kes::UploadSession session({ "A", "SENDFINISH" }, 10, true);
    EXPECT_TRUE(Serve(session, std::string("xx\0GETNEXT", 10)).written.empty());

    // Noise without any request never grows the kept text without end, and a
    // request after it is still seen.
    const std::string noise(1000, 'z');
    for (int i = 0; i < 1000; ++i)
        Serve(session, noise);
    EXPECT_LE(session.received().size(), kes::UploadSession::kMaxReceived + noise.size());
    EXPECT_EQ(Serve(session, "GET").written, "");
    EXPECT_EQ(Serve(session, "NEXT").written, "A\r\n");

    // A request that asks past the end is never served: the upload ended.
    kes::UploadSession empty({}, 10, true);
    EXPECT_TRUE(empty.finished());
    EXPECT_TRUE(Serve(empty, "GETNEXT").written.empty());
}

} // namespace
