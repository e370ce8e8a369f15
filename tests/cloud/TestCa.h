#pragma once
// A certificate authority made at test time, and a server certificate it signs for
// 127.0.0.1, written as PEM files into a folder.
#include <filesystem>

struct TestCerts {
    std::filesystem::path caFile;    // the CA certificate a client trusts
    std::filesystem::path certFile;  // the server's certificate
    std::filesystem::path keyFile;   // the server's private key
};

/// Writes ca.pem, server.pem and server.key into `folder` under `prefix`.
TestCerts MakeTestCerts(const std::filesystem::path& folder, const std::string& prefix = "");
