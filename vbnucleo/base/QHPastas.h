#pragma once
// The folders of the system: registry values of the maker's key, the
// installation folder of each product, each company's data folder and the
// folders derived from them, created on demand; temporary files.
// Folders read from the registry end in "/"; derived folders do not.

#include <cstdint>
#include <optional>
#include <string>

// Product kinds of the maker's product table that the system uses.
inline constexpr int32_t PRODUTO_VELMO_EMPRESARIAL = 1;  // the ERP
inline constexpr int32_t PRODUTO_PAF = 24;               // this system

// Shown when a company code is refused (not 1 to 23 letters, digits, "_" or "-").
inline constexpr int32_t MENSAGEM_CODIGO_EMPRESA_INVALIDO = 90001;

// A company code may become part of a folder name or a registry key only
// when it matches [A-Za-z0-9_-]{1,23}.
bool CodigoEmpresaValido(const std::string& empresa);

// One value of the machine registry; empty when the key or value is missing
// or the machine is not this one.
std::string LeValorRegistro(const std::string& chave, const std::string& nome,
                            const std::string& maquina = {});
// A folder value of "SOFTWARE\ZV Revevuvo\", with its trailing "/".
std::string GetPastaRegistro(const std::string& nome, const std::string& maquina = {});
std::string GetDiretorioMensagens();
std::string GetDiretorioRelatorios();
std::string GetDiretorioCadastros();
std::string GetDiretorioNFe();
std::string GetDiretorioImagens();
std::string GetDiretorioAjuda();

std::string GetNomeProduto(int32_t tipoProduto);
std::string GetCodigoSistema();
// "Path" of the product's key, with its trailing "/".
std::string GetPastaInstalacao(const std::string& maquina = {}, int32_t tipoProduto = PRODUTO_PAF);
// The company's data folder with its trailing "/"; empty when the key is
// missing. A refused company code shows MENSAGEM_CODIGO_EMPRESA_INVALIDO.
std::string GetDiretorioEmpresa(const std::string& empresa, const std::string& maquina = {});

// Derived folders, created (last level only) when missing.
std::string GetDiretorioReplicado(const std::string& maquina = {});
std::string GetDiretorioReplicadoTransferencia(const std::string& maquina = {});
std::string GetDiretorioBackupTEF();
// Empty for a refused company code.
std::string GetDiretorioTransferencia(const std::string& empresa, const std::string& maquina = {});

// The file name of caminho in the replicated base or the company's data
// folder (resp. their transfer folders). Empty for a refused company code or
// a name of "." or "..".
std::string MontaCaminhoDados(const std::string& caminho, const std::string& empresa,
                              bool replicado, const std::string& maquina = {});
std::string MontaCaminhoTransferencia(const std::string& caminho, const std::string& empresa,
                                      bool replicado, const std::string& maquina = {});

// Deletes the "QH*" files of the transfer folder; false at the first that
// cannot be deleted. With removePasta the folder goes too (failure ignored).
bool ApagaArquivosTransferencia(const std::string& empresa, bool replicado, bool removePasta);
// Copies each "QH*" file of the transfer folder over the data file of the
// same name; each copy replaces its target whole or not at all.
bool CopiaArquivosTransferencia(const std::string& maquina, const std::string& empresa,
                                bool replicado);

// A private folder (mode 0700, owned by this user), with its trailing "/".
std::string GetDiretorioTemporario();
// The company's own private folder inside it, with its trailing "/": what
// the server writes for a company's sessions, and the only place the
// temporary kind of file transfer reaches. Empty for an invalid code or
// when the folder cannot be made private.
std::string GetDiretorioTemporarioEmpresa(const std::string& empresa);
// A new empty file there, named after the prefix ("ZV" when none); empty on failure.
std::string GeraArquivoTemporario(const std::optional<std::string>& prefixo = std::nullopt);
