/*
 * Adds one field to the driver's state. Its callback builds a new JSON object at each run from
 * ServerAsk, CloudUpload and HttpManager and changes none of their values. A request counts under
 * "queued" until HttpManager takes it off the list, and under "inFlight" once sent.
 */
#include "cloud/CloudState.h"

#include "cloud/CloudUpload.h"
#include "cloud/HttpManager.h"
#include "cloud/ServerAsk.h"
#include "engine/driver/Driver.h"

void RegisterCloudState() {
    engine::Driver::AddStateField("cloud", [] {
        const ServerAsk& ask = ServerAsk::Single();
        const CloudUpload& upload = CloudUpload::Single();
        engine::Json json = engine::Json::object();
        json["switch"] = ask.SERVER_OPEN;
        json["cfgurl"] = ask.cfgurl;
        json["apiurl"] = ask.apiurl;
        json["queued"] = HttpManager::httpList.size();
        json["inFlight"] = HttpManager::InFlight();
        json["uploadBusy"] = upload.Busy();
        json["uploadWaiting"] = upload.HasWaiting();
        json["uploadsSent"] = upload.Sent();
        json["uploadsFailed"] = upload.Failed();
        json["lastError"] = ask.lastError;
        return json;
    });
}
