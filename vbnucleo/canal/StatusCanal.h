#pragma once
// Statuses (HRESULT style) that the channel itself answers, and the numbers
// of the channel's own calls beside the data operations.

#include <cstdint>

namespace canal {

constexpr long Status(uint32_t hresult) { return static_cast<int32_t>(hresult); }

inline constexpr long kNaoImplementado = Status(0x80004001u);   // E_NOTIMPL
inline constexpr long kFalha = Status(0x80004005u);             // E_FAIL
inline constexpr long kAcessoNegado = Status(0x80070005u);      // E_ACCESSDENIED
inline constexpr long kArquivoAusente = Status(0x80070002u);    // no certificate file
inline constexpr long kArgumentoInvalido = Status(0x80070057u); // E_INVALIDARG
inline constexpr long kPrazoEsgotado = Status(0x800705B4u);     // ERROR_TIMEOUT
inline constexpr long kLoginRecusado = Status(0x8007052Eu);     // ERROR_LOGON_FAILURE
inline constexpr long kContaBloqueada = Status(0x80070775u);    // ERROR_ACCOUNT_LOCKED_OUT
// A slowed address: its next password check only after the wait the error
// record's text gives ("wait N s").
inline constexpr long kAguardeTentativa = Status(0x800704D5u);  // ERROR_RETRY
inline constexpr long kServidorIndisponivel = Status(0x800706BAu);  // RPC_S_SERVER_UNAVAILABLE

// Call number of a server object's initialisation (data operations are
// numbered from 0 in the order of OperacoesAcesso.def).
inline constexpr int32_t kInicializaServidor = 0x10000;
// A till credential for the session's company and user and the printer
// serial sent (a session opened by a password login only; the till's kept
// credential, or an empty text, goes with it), and its exchange for a session
// of the user it is bound to (no token: company, serial, credential and that
// user's number sent).
inline constexpr int32_t kEmiteCredencial = 0x10001;
inline constexpr int32_t kTrocaCredencial = 0x10002;
// A new session of the calling session's company and user, for a program the
// launcher starts (a live session only; no arguments): its token and number.
inline constexpr int32_t kSessaoLancador = 0x10003;

// Metadata key of the session token.
inline constexpr const char* kMetadadoSessao = "vb-sessao";

}  // namespace canal
