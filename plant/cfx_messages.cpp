/*
 * Writes CFX messages as JSON text. Each message builder fills its members through Body, closes
 * them and hands the finished text to Envelope, which wraps it with the head's time, id and
 * addresses. For a profiled run, ReflowDataOf first gathers the identity and the check into one
 * struct, which UnitsProcessedMessage writes out as an object nested in the body. RunIds derives
 * that message's two ids from the run's own data.
 */
#include "plant/cfx_messages.h"

#include <algorithm>

#include "plant/json_writer.h"

namespace core::plant {

namespace {

// An absent text gives a bare null, a present but empty one gives "". The result is JSON already,
// so it goes in through Add; Text would quote the null into a string.
std::string TextOrNull(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }
// For plain strings an empty text stands for an absent one and gives null.
std::string TextOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

// The body must be finished JSON text: Add puts it in as it stands, neither quoted nor checked.
std::string Envelope(const std::string& messageName, const EnvelopeHead& head, const std::string& body) {
    return JsonMembers()
        .Text("MessageName", messageName)
        .Text("Version", kCfxVersion)
        .Text("TimeStamp", IsoTimeText(head.TimeStamp))
        .Text("UniqueID", UuidText(head.UniqueId))
        .Add("Source", TextOrNull(head.Source))
        .Add("Target", TextOrNull(head.Target))
        .Add("RequestID", TextOrNull(head.RequestId))
        .Add("MessageBody", body)
        .Close();
}

// The body's "$type": the class and the assembly, as the serializer names them.
JsonMembers Body(const std::string& messageName) {
    JsonMembers body;
    // Written before the object is returned, so whatever a caller adds comes after it.
    body.Text("$type", messageName + ", CFX");
    return body;
}

// A TimeSpan as .NET writes it: "00:01:00".
std::string TimeSpanText(std::int32_t seconds) {
    // Holds for 0 to 99 only: 7 gives "07".
    const auto two = [](std::int32_t value) {
        return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
    };
    // The middle part drops whole hours: 3725 seconds are 1, 62 % 60 = 2 and 5, so "01:02:05".
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

}  // namespace

std::string EndpointConnectedMessage(const EnvelopeHead& head, const std::string& handle,
                                     const std::optional<std::string>& requestUri,
                                     const std::optional<std::string>& requestAddress) {
    const std::string name = "CFX.EndpointConnected";
    return Envelope(name, head,
                    Body(name)
                        .Text("CFXHandle", handle)
                        .Add("RequestNetworkUri", TextOrNull(requestUri))
                        .Add("RequestTargetAddress", TextOrNull(requestAddress))
                        .Close());
}

// Seconds out of range are clamped, not refused: 0 is sent as "00:00:01" and 900 as "00:05:00".
std::string HeartbeatMessage(const EnvelopeHead& head, const std::string& handle, std::int32_t seconds) {
    const std::string name = "CFX.Heartbeat";
    return Envelope(name, head,
                    Body(name)
                        .Text("CFXHandle", handle)
                        .Text("HeartbeatFrequency", TimeSpanText(std::clamp(seconds, 1, 300)))
                        .Add("ActiveFaults", "null")
                        .Add("ActiveRecipes", "null")
                        .Close());
}

std::string EndpointShuttingDownMessage(const EnvelopeHead& head, const std::string& handle) {
    const std::string name = "CFX.EndpointShuttingDown";
    return Envelope(name, head, Body(name).Text("CFXHandle", handle).Close());
}

ReflowProfilingData ReflowDataOf(const RunIdentity& identity, const analysis::RunCheck& check) {
    ReflowProfilingData data;
    data.UnitIn = identity.Start;
    data.UnitOut = identity.End;
    data.ProductName = identity.Product;
    data.Barcode = identity.Barcode;
    data.RecipeName = identity.Recipe;
    data.ProcessWindowName = check.Window;
    data.LotId = identity.Lot;
    data.OvenName = identity.Oven;
    data.Lane = identity.Lane;
    data.Passed = check.Pass;
    data.Pwi = check.Pwi;
    return data;
}

std::string UnitsProcessedMessage(const EnvelopeHead& head, const Uuid& transactionId,
                                  const ReflowProfilingData& run) {
    JsonMembers data;
    // The lane is a whole number and goes through JsonNumber ("1"), while the speeds go through
    // JsonDecimal, which keeps the ".0" of a whole double.
    data.Text("$type", "CFX.Structures.ReflowProfiling.ReflowProfilingProcessData, CFX")
        .Text("TimeDateUnitIn", IsoTimeText(run.UnitIn))
        .Text("TimeDateUnitOut", IsoTimeText(run.UnitOut))
        .Add("ProductName", TextOrNull(run.ProductName))
        .Add("Barcode", TextOrNull(run.Barcode))
        .Add("RecipeName", TextOrNull(run.RecipeName))
        .Add("ProcessWindowName", TextOrNull(run.ProcessWindowName))
        .Add("LotID", TextOrNull(run.LotId))
        .Add("OvenName", TextOrNull(run.OvenName))
        .Add("Lane", JsonNumber(run.Lane))
        .Add("ConveyorSpeedSetpoint", JsonDecimal(run.ConveyorSpeedSetpoint))
        .Add("MeasuredConveyorSpeed", JsonDecimal(run.MeasuredConveyorSpeed))
        .Text("Result", run.Passed ? "Passed" : "Failed");
    // The chain is broken off here so that this optional member can stand between "Result" and
    // "ZoneData".
    if (run.Pwi) {
        data.Add("ProductionUnitPWI", JsonDecimal(*run.Pwi));
    }
    data.Add("ZoneData", "[]");
    const std::string name = "CFX.Production.Processing.UnitsProcessed";
    return Envelope(name, head,
                    Body(name)
                        .Text("TransactionId", UuidText(transactionId))
                        .Text("OverallResult", "Succeeded")
                        .Add("CommonProcessData", data.Close())
                        .Add("UnitProcessData", "[]")
                        .Close());
}

RunMessageIds RunIds(const std::string& product, const std::string& historyBytes) {
    Uuid nameSpace;
    ParseUuid(kRunNamespace, nameSpace);
    std::string name = product;
    // Appended as a char, since += "\0" would append nothing. The zero byte marks where the
    // product ends, so "ab" with "c" and "a" with "bc" give different names.
    name += '\0';
    name += historyBytes;
    const Uuid message = NameBasedUuid(nameSpace, name);
    // With the message's id as namespace, the transaction's id changes whenever the message's
    // does.
    return {message, NameBasedUuid(message, "transaction")};
}

}  // namespace core::plant
