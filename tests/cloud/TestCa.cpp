/*
 * Creates a throwaway certificate authority and a server certificate signed by it, using OpenSSL.
 * MakeTestCerts makes both keys, has NewCert build the self-signed CA first because the server
 * certificate needs its name and key, then writes three PEM files. The CA's private key is not
 * written, so nothing more can be signed with it once the call returns.
 */
#include "TestCa.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() { return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context names issuer and subject, since the "hash" key identifier is computed from the
    // subject's public key. That key must therefore be set before the extensions.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test certificate extension");
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer makes a self-signed CA; otherwise the result is a server certificate signed with
// issuerKey.
Cert NewCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Cert cert(X509_new(), &X509_free);
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting an hour in the past tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert.get();
    if (!issuer) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        // A client connecting by address matches it against the IP entry here.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers everything set above.
    X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

void Write(const std::filesystem::path& path, auto writer) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f || !writer(f)) throw std::runtime_error("cannot write " + path.string());
    std::fclose(f);
}

}  // namespace

TestCerts MakeTestCerts(const std::filesystem::path& folder, const std::string& prefix) {
    Key caKey = NewKey(), serverKey = NewKey();
    // Both certificates carry the CA as issuer, so their serial numbers must differ.
    Cert ca = NewCert(caKey.get(), "Kelpmoor test CA", nullptr, nullptr, 1);
    Cert server = NewCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
    TestCerts out{folder / (prefix + "ca.pem"), folder / (prefix + "server.pem"), folder / (prefix + "server.key")};
    Write(out.caFile, [&](FILE* f) { return PEM_write_X509(f, ca.get()) == 1; });
    Write(out.certFile, [&](FILE* f) { return PEM_write_X509(f, server.get()) == 1; });
    Write(out.keyFile, [&](FILE* f) {
        // No cipher is given, so the key is written unencrypted and loads without a password.
        return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return out;
}
