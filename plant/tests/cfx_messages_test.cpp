// Each CFX message against its JSON written out by hand from the standard's
// classes and examples, and the run's ids by name.
#include <gtest/gtest.h>

#include <string>

#include "plant/cfx_messages.h"

namespace {

using core::plant::EnvelopeHead;
using core::plant::LocalTime;
using core::plant::Uuid;

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so fit only void
// functions. A text that does not parse fails the test and is printed, but the test goes on.
Uuid Id(const char* text) {
    Uuid uuid;
    EXPECT_TRUE(core::plant::ParseUuid(text, uuid)) << text;
    return uuid;
}

// The fields are given by position. 3769532 ticks and an offset of 60 minutes are the
// ".3769532+01:00" in kHead, and the id and source stand there too, so a change here needs the
// same change in kHead.
EnvelopeHead Head() {
    return {LocalTime{2026, 12, 18, 10, 51, 11, 3769532, 60}, Id("f3b2c8ec-50b7-4c63-9cb3-2ed57c01880f"),
            "korvalen.pc3", std::nullopt, std::nullopt};
}

// The members between "MessageName" and "MessageBody", the same in each message built with Head().
// The closing comma lets the body follow directly.
const char* const kHead =
    R"("Version":"1.2","TimeStamp":"2026-12-18T10:51:11.3769532+01:00","UniqueID":"f3b2c8ec-50b7-4c63-9cb3-2ed57c01880f",)"
    R"("Source":"korvalen.pc3","Target":null,"RequestID":null,)";

// Whole messages are compared as text, so the order of the keys, the spacing and the nulls all
// count, not just the values.
TEST(CfxMessages, EndpointMessages) {
    // Without a request address both request fields are still written, as null; the next call
    // gives them.
    EXPECT_EQ(core::plant::EndpointConnectedMessage(Head(), "korvalen.pc3"),
              std::string(R"({"MessageName":"CFX.EndpointConnected",)") + kHead +
                  R"("MessageBody":{"$type":"CFX.EndpointConnected, CFX","CFXHandle":"korvalen.pc3",)"
                  R"("RequestNetworkUri":null,"RequestTargetAddress":null}})");
    EXPECT_EQ(core::plant::EndpointConnectedMessage(Head(), "korvalen.pc3", "amqp://host33/", "/queue/pc3"),
              std::string(R"({"MessageName":"CFX.EndpointConnected",)") + kHead +
                  R"("MessageBody":{"$type":"CFX.EndpointConnected, CFX","CFXHandle":"korvalen.pc3",)"
                  R"("RequestNetworkUri":"amqp://host33/","RequestTargetAddress":"/queue/pc3"}})");
    // The seconds go in as a number and come out as hours, minutes and seconds: 60 is "00:01:00".
    EXPECT_EQ(core::plant::HeartbeatMessage(Head(), "korvalen.pc3", 60),
              std::string(R"({"MessageName":"CFX.Heartbeat",)") + kHead +
                  R"("MessageBody":{"$type":"CFX.Heartbeat, CFX","CFXHandle":"korvalen.pc3",)"
                  R"("HeartbeatFrequency":"00:01:00","ActiveFaults":null,"ActiveRecipes":null}})");
    EXPECT_EQ(core::plant::EndpointShuttingDownMessage(Head(), "korvalen.pc3"),
              std::string(R"({"MessageName":"CFX.EndpointShuttingDown",)") + kHead +
                  R"("MessageBody":{"$type":"CFX.EndpointShuttingDown, CFX","CFXHandle":"korvalen.pc3"}})");
}

TEST(CfxMessages, HeartbeatFrequencyWithinTheStandardsRange) {
    const auto frequency = [](std::int32_t seconds) {
        const std::string message = core::plant::HeartbeatMessage(Head(), "h", seconds);
        // 22 is the length of the searched text, key, quotes and colon together, so the eight
        // characters taken next are the hh:mm:ss value.
        const std::size_t at = message.find("\"HeartbeatFrequency\":\"") + 22;
        return message.substr(at, 8);
    };
    EXPECT_EQ(frequency(1), "00:00:01");
    EXPECT_EQ(frequency(299), "00:04:59");
    // 300 seconds is the upper end and is kept; 3600 is brought down to it, and 0 is raised to 1
    // second. Values outside the range are moved to its nearest end, not refused.
    EXPECT_EQ(frequency(300), "00:05:00");
    EXPECT_EQ(frequency(3600), "00:05:00");
    EXPECT_EQ(frequency(0), "00:00:01");
}

TEST(CfxMessages, TargetAndRequestWhenGiven) {
    EnvelopeHead head = Head();
    head.Target = "plant.mes";
    // The quotes inside the id have to be escaped in the message. The expected text is a raw
    // string, so its backslashes are characters of the message itself.
    head.RequestId = "req \"7\"";
    const std::string message = core::plant::EndpointShuttingDownMessage(head, "korvalen.pc3");
    EXPECT_NE(message.find(R"("Target":"plant.mes","RequestID":"req \"7\"",)"), std::string::npos) << message;
}

TEST(CfxMessages, UnitsProcessedOfAProfiledRun) {
    // One run is changed step by step through this test, so each later check builds on the values
    // left by the earlier ones.
    core::plant::ReflowProfilingData run;
    run.UnitIn = LocalTime{2026, 12, 16, 9, 41, 7, 0, 60};
    run.UnitOut = LocalTime{2026, 12, 16, 9, 46, 37, 0, 60};
    run.ProductName = "board-a";
    run.Barcode = "PCB-000123";
    run.RecipeName = "SAC fast";
    run.ProcessWindowName = "sac305";
    run.LotId = "L-0042";
    run.OvenName = "Ofen 3";
    run.Lane = 2;
    run.Passed = true;
    run.Pwi = 64;
    const Uuid transaction = Id("40e16df4-acaa-4c4a-9503-fca51ca58876");
    // The part both full comparisons share. It ends before the product's name, because only the
    // fields after it change between them; the times and the transaction stay.
    const std::string start = std::string(R"({"MessageName":"CFX.Production.Processing.UnitsProcessed",)") + kHead +
                              R"("MessageBody":{"$type":"CFX.Production.Processing.UnitsProcessed, CFX",)"
                              R"("TransactionId":"40e16df4-acaa-4c4a-9503-fca51ca58876","OverallResult":"Succeeded",)"
                              R"("CommonProcessData":{"$type":"CFX.Structures.ReflowProfiling.ReflowProfilingProcessData, CFX",)"
                              R"("TimeDateUnitIn":"2026-12-16T09:41:07+01:00","TimeDateUnitOut":"2026-12-16T09:46:37+01:00",)";
    // The conveyor speeds and the zones are not set in the run: the speeds are written as 0.0 and
    // the zones as an empty list. A whole PWI keeps its decimal, 64 as "64.0".
    EXPECT_EQ(core::plant::UnitsProcessedMessage(Head(), transaction, run),
              start + R"("ProductName":"board-a","Barcode":"PCB-000123","RecipeName":"SAC fast",)"
                      R"("ProcessWindowName":"sac305","LotID":"L-0042","OvenName":"Ofen 3","Lane":2,)"
                      R"("ConveyorSpeedSetpoint":0.0,"MeasuredConveyorSpeed":0.0,"Result":"Passed",)"
                      R"("ProductionUnitPWI":64.0,"ZoneData":[]},"UnitProcessData":[]}})");

    // Failed, with what is not known null and a PWI that could not be computed left out.
    run.ProductName.clear();
    run.Barcode.clear();
    run.LotId.clear();
    run.RecipeName.clear();
    run.Passed = false;
    // An absent PWI differs from an empty text: its key disappears, while the cleared texts keep
    // theirs with null.
    run.Pwi.reset();
    EXPECT_EQ(core::plant::UnitsProcessedMessage(Head(), transaction, run),
              start + R"("ProductName":null,"Barcode":null,"RecipeName":null,)"
                      R"("ProcessWindowName":"sac305","LotID":null,"OvenName":"Ofen 3","Lane":2,)"
                      R"("ConveyorSpeedSetpoint":0.0,"MeasuredConveyorSpeed":0.0,"Result":"Failed",)"
                      R"("ZoneData":[]},"UnitProcessData":[]}})");
    // With a value again, the key returns to its place between the result and the zones, here
    // above 100 and with its fraction.
    run.Pwi = 112.5;
    const std::string failed = core::plant::UnitsProcessedMessage(Head(), transaction, run);
    EXPECT_NE(failed.find(R"("Result":"Failed","ProductionUnitPWI":112.5,"ZoneData":[])"), std::string::npos);
}

TEST(CfxMessages, ReflowDataFromTheIdentityAndCheck) {
    core::plant::RunIdentity identity;
    // Each text is a different letter, so two fields mixed up in the copy change the joined
    // "prlbo" checked below.
    identity.Product = "p";
    identity.Recipe = "r";
    identity.Lot = "l";
    identity.Barcode = "b";
    identity.Oven = "o";
    identity.Lane = 2;
    identity.Start = LocalTime{2026, 1, 1, 8, 0, 0, 0, std::nullopt};
    identity.End = LocalTime{2026, 1, 1, 8, 5, 0, 0, std::nullopt};
    core::analysis::RunCheck check;
    check.Window = "sn63pb37";
    check.Pass = false;
    // A negative value beyond -100 shows that the PWI is passed on with its sign and is not
    // limited.
    check.Pwi = -120;
    const core::plant::ReflowProfilingData data = core::plant::ReflowDataOf(identity, check);
    EXPECT_EQ(data.UnitIn, identity.Start);
    EXPECT_EQ(data.UnitOut, identity.End);
    EXPECT_EQ(data.ProductName + data.RecipeName + data.LotId + data.Barcode + data.OvenName, "prlbo");
    EXPECT_EQ(data.ProcessWindowName, "sn63pb37");
    EXPECT_EQ(data.Lane, 2);
    EXPECT_FALSE(data.Passed);
    EXPECT_EQ(data.Pwi, -120);
}

TEST(CfxMessages, RunIdsByName) {
    const auto ids = core::plant::RunIds("board-a", "run bytes");
    // The same product and bytes give the same ids on a second call, so no clock or random number
    // goes into them.
    EXPECT_EQ(ids.Message, core::plant::RunIds("board-a", "run bytes").Message);
    EXPECT_EQ(ids.Transaction, core::plant::RunIds("board-a", "run bytes").Transaction);
    EXPECT_NE(ids.Message, ids.Transaction);
    // Each input counts by itself: first another product with the same bytes, then the same
    // product with one byte more.
    EXPECT_NE(ids.Message, core::plant::RunIds("board-b", "run bytes").Message);
    EXPECT_NE(ids.Message, core::plant::RunIds("board-a", "run bytes!").Message);
    // The zero byte keeps the product's name and the bytes apart.
    EXPECT_NE(core::plant::RunIds("ab", "c").Message, core::plant::RunIds("a", "bc").Message);
    // Version 5 in the program's namespace: SHA-1 over the namespace's 16 bytes, "board-a", 0, "run bytes".
    Uuid nameSpace = Id(core::plant::kRunNamespace.data());
    // The length 17 is 7 for the name, 1 for the zero byte and 9 for the run's bytes. It must be
    // given, because a string made from the literal alone would end at the zero byte.
    EXPECT_EQ(ids.Message,
              core::plant::NameBasedUuid(nameSpace, std::string("board-a\0run bytes", 17)));
    // In the 8-4-4-4-12 form, index 14 is the first digit of the third group (8 + 1 + 4 + 1),
    // which holds the version.
    EXPECT_EQ(core::plant::UuidText(ids.Message)[14], '5');
}

}  // namespace
