#pragma once
// The screen library's own utility routines: numbered messages with an owner
// window, the dispatch of an error record to the user, the registry and
// folder helpers of the screens, and small file and caption helpers. Where
// the foundation's routine behaves the same (GetPastaInstalacao,
// GetDiretorioAjuda, ReportaErroFatal) the screens use it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"

class wxWindow;

// Message-box routines. A null owner means the main window, when there is one.
int MostraMensagem(wxWindow* dono, int32_t numero, uint32_t estilo);
// The message text is the printf format of the further arguments.
int MostraMensagemFormatada(wxWindow* dono, int32_t numero, uint32_t estilo, ...);
int MostraMensagemTexto(int32_t tipo, const std::string& texto, wxWindow* dono);

// Kinds of an error record (CQHDadosErro).
inline constexpr int32_t TIPO_ERRO_AVISO = 0;
inline constexpr int32_t TIPO_ERRO_QUESTIONAMENTO = 1;
inline constexpr int32_t TIPO_ERRO_ERRO = 2;
inline constexpr int32_t TIPO_ERRO_AVISO_PERSONALIZADO = 3;
// Shows the last error of a data call by its kind; kind 2 does not return.
void TrataMensagemErro(int32_t tipo, uint32_t resultado, uint32_t servidor, int32_t numero,
                       const std::string& texto, wxWindow* dono, int32_t linha = __builtin_LINE());

// Two-letter code of a row of the product table ("" for a row not known).
std::string GetSiglaProduto(int32_t tipoProduto);
// Folder value "LocalVelmo" of the maker's key, with its trailing "/".
std::string GetPastaLocalVelmo();
// The "Path" of the product with that code (any case); 0, or 16217 with
// an empty folder for an unknown code, a missing key or a missing value.
long GetPastaProdutoPorSigla(const std::string& sigla, std::string& pasta);

enum class RaizRegistro { LocalMachine, CurrentUser };
// A text value under the root; empty when missing. Another machine's
// registry is not available here: empty too.
void LeValorRegistro(const std::string& nome, std::string& texto, RaizRegistro raiz,
                     const std::string& subchave, const std::string& maquina);
// Writes "PrevEmp" of the current user unless it already holds that company;
// 0 when written or already there.
long GravaUltimaEmpresa(const std::string& empresa);
// "Modelo" of section "Balanca" of the settings file; 0 when missing.
int GetModeloBalanca();

// The text after the last "." when no folder separator follows it.
std::string GetExtensaoArquivo(const char* caminho);
// n characters 0-9/A-Z drawn evenly from the bytes of the source; empty
// when the source fails.
std::string SorteiaCaracteresNome(size_t quantidade,
                                  const std::function<bool(void*, size_t)>& fonte);
// Three characters 0-9/A-Z from the system's random source, then a
// process-wide counter: "%s%d.tmp". No folder.
std::string GetNomeArquivoTemporario();
// A new empty file with such a name, created exclusively in the private
// temporary folder; its path, or empty on failure.
std::string CriaArquivoTemporarioTela();

// The caption hint of the dialogs that open the Menu Fiscal.
std::string GetSufixoMenuFiscal();
std::string AjustaTituloMenuFiscal(const std::string& titulo, bool permitido);
