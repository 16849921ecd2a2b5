/*
 * Keeps a small local certificate authority and a server certificate signed by it in one folder.
 * Ensure reads what is there, tests it and remakes only what is missing, unreadable, mismatched or
 * close to its end. The authority comes first, because the server certificate is checked against
 * its key and signed with it. Both kinds start in NewCertificate, then get their issuer and
 * extensions, and are signed last. OpenSSL objects are held in unique_ptr with their own free
 * functions, so a throw from Fail releases them.
 */
#include "server/Certificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/AtomicFile.h"

namespace Quorlin::Server {
namespace {

// In seconds, the unit that both X509_gmtime_adj and time_t arithmetic use here.
constexpr long Day = 24L * 60 * 60;
constexpr long CaLifetime = 3650 * Day;
constexpr long CertificateLifetime = 397 * Day;
/// A certificate this close to its end is issued again at start.
constexpr long RenewBefore = 7 * Day;
constexpr int SerialBits = 64;
constexpr const char* CaName = "Lumora local server CA";
constexpr const char* HostName = "127.0.0.1";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("certificates: " + what); }

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) Fail("cannot make a key");
    return key;
}

std::string ToPem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher is given, so the key is written unencrypted; the Private file mode is what keeps
    // other users from reading it.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        Fail("cannot write a key");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into memory owned by the BIO, so it has to be copied before `bio` goes out of
    // scope.
    return std::string(data, static_cast<std::size_t>(size));
}

std::string ToPem(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1) Fail("cannot write a certificate");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Gives a null key both for a missing file and for text that does not parse, so Ensure treats the
// two alike.
Key ReadKey(const std::filesystem::path& path) {
    auto text = AtomicFile::Read(path);
    if (!text) return Key(nullptr, EVP_PKEY_free);
    // This BIO reads from `text` without copying it, so `text` must outlive it.
    Bio bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())), BIO_free);
    return Key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
}

Certificate ReadCertificate(const std::filesystem::path& path) {
    auto text = AtomicFile::Read(path);
    if (!text) return Certificate(nullptr, X509_free);
    Bio bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())), BIO_free);
    return Certificate(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
}

void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Key identifiers are worked out from these two certificates. The subject's public key must
    // therefore be set already, and the issuer needs its own subject key identifier for
    // "keyid:always" to succeed.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    if (!extension) Fail("cannot make an extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(extension);
}

void SetRandomSerial(X509* certificate) {
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
    if (!serial || BN_rand(serial.get(), SerialBits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)))
        Fail("cannot make a serial number");
}

Certificate NewCertificate(EVP_PKEY* key, const char* commonName, long lifetime) {
    Certificate certificate(X509_new(), X509_free);
    if (!certificate) Fail("cannot make a certificate");
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    SetRandomSerial(certificate.get());
    // Starts a day in the past so that a client whose clock runs a little behind still accepts it.
    // The end counts from now, so a 397-day lifetime spans 398 days in all.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), lifetime);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

// Must be the last step on a certificate, since the signature covers its fields and extensions and
// a later change would make it invalid.
void Sign(X509* certificate, EVP_PKEY* key) {
    if (X509_sign(certificate, key, EVP_sha256()) <= 0) Fail("cannot sign a certificate");
}

bool LastsLongEnough(X509* certificate) {
    std::time_t limit = std::time(nullptr) + RenewBefore;
    // X509_cmp_time gives 0 on an error, which counts as not lasting. A certificate with 5 days
    // left fails, one with 8 days left passes.
    return X509_cmp_time(X509_get0_notAfter(certificate), &limit) > 0;
}

void MakeCa(const Certificates::Files& files, const std::filesystem::path& caKey) {
    auto key = NewKey();
    auto certificate = NewCertificate(key.get(), CaName, CaLifetime);
    // Issuer and subject are the same name, as a self-signed root needs.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    // pathlen:0 lets this CA sign end certificates but no further CA below it.
    AddExtension(certificate.get(), certificate.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(certificate.get(), certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(certificate.get(), certificate.get(), NID_subject_key_identifier, "hash");
    Sign(certificate.get(), key.get());
    AtomicFile::Write(caKey, ToPem(key.get()), AtomicFile::Private);
    AtomicFile::Write(files.caCertificate, ToPem(certificate.get()));
}

void IssueCertificate(const Certificates::Files& files, X509* ca, EVP_PKEY* caKey) {
    // Each issue gets a fresh key, so server.pem and server-key.pem are always replaced together.
    auto key = NewKey();
    auto certificate = NewCertificate(key.get(), HostName, CertificateLifetime);
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(ca));
    AddExtension(certificate.get(), ca, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate.get(), ca, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(certificate.get(), ca, NID_ext_key_usage, "serverAuth");
    // Clients match the address against this list, so a new address or host name for the server
    // must be added here.
    AddExtension(certificate.get(), ca, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate.get(), ca, NID_authority_key_identifier, "keyid:always");
    Sign(certificate.get(), caKey);
    AtomicFile::Write(files.key, ToPem(key.get()), AtomicFile::Private);
    AtomicFile::Write(files.certificate, ToPem(certificate.get()));
}

}  // namespace

Certificates::Files Certificates::Ensure(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    Files files{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    auto caKeyPath = folder / "ca-key.pem";

    auto ca = ReadCertificate(files.caCertificate);
    auto caKey = ReadKey(caKeyPath);
    // The null tests come first, as the calls after them need both objects.
    if (!ca || !caKey || X509_check_private_key(ca.get(), caKey.get()) != 1 || !LastsLongEnough(ca.get())) {
        MakeCa(files, caKeyPath);
        // Read back from disk, so the files themselves are shown to be readable before anything is
        // signed with them.
        ca = ReadCertificate(files.caCertificate);
        caKey = ReadKey(caKeyPath);
        if (!ca || !caKey) Fail("cannot read the new CA");
    }
    auto certificate = ReadCertificate(files.certificate);
    auto key = ReadKey(files.key);
    // Verifying against the CA key also catches a CA that was just remade: the old server
    // certificate fails here and is issued again.
    bool valid = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
                 X509_verify(certificate.get(), caKey.get()) == 1 && LastsLongEnough(certificate.get());
    if (!valid) IssueCertificate(files, ca.get(), caKey.get());
    return files;
}

}  // namespace Quorlin::Server
