/*
 * Resolves the program's folders from registry values and builds file paths inside them. Folder
 * values read from the registry pass through ComBarra, so derived folders come from plain
 * concatenation, and CriaSeFaltar creates them on demand. A company code must pass
 * CodigoEmpresaValido before it becomes part of a registry key or folder name. The transfer
 * functions work on the folder picked by Transferencia, copying its files to the data folder or
 * deleting them. The one thing kept between calls is the fallback temporary folder.
 */
#include "vbnucleo/base/QHPastas.h"

#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Processo.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHChaveRegistro.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {

const char* const kChaveRevevuvo = "SOFTWARE\\ZV Revevuvo\\";

// An empty value stays empty, so a missing registry value does not turn into "/", the root folder.
// "/r" becomes "/r/" and "/c/" stays as it is.
std::string ComBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    return pasta;
}

// Returns the path even when the creation fails, so a caller notices only on using the folder.
// modo counts only when the folder is missing.
std::string CriaSeFaltar(const std::string& pasta, mode_t modo = 0777) {
    if (!sistemaarquivos::PastaExiste(pasta)) sistemaarquivos::CriaPasta(pasta, modo);
    return pasta;
}

// The size test comes first so that both characters exist. Either case matches: "qhitem.dat"
// passes, "OUTRO.DAT" does not.
bool ComecaComQH(const std::string& nome) {
    return nome.size() >= 2 && (nome[0] == 'Q' || nome[0] == 'q') &&
           (nome[1] == 'H' || nome[1] == 'h');
}

// "." and ".." would name the folder itself or its parent instead of a file inside it.
bool NomeUtil(const std::string& nome) { return !nome.empty() && nome != "." && nome != ".."; }

// The replicated base belongs to no company, so empresa is neither used nor checked when replicado
// is set.
std::string Transferencia(const std::string& empresa, bool replicado, const std::string& maquina) {
    return replicado ? GetDiretorioReplicadoTransferencia(maquina)
                     : GetDiretorioTransferencia(empresa, maquina);
}

}  // namespace

// The set has no dot, slash or backslash, so an accepted code cannot lead to another folder or
// key. The ranges are spelt out because isalnum depends on the locale.
bool CodigoEmpresaValido(const std::string& empresa) {
    if (empresa.empty() || empresa.size() > 23) return false;
    for (char c : empresa) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string LeValorRegistro(const std::string& chave, const std::string& nome,
                            const std::string& maquina) {
    CQHChaveRegistro registro(maquina);
    // A key that does not open and a value that is empty look the same to the caller.
    if (registro.Abre(chave) != CQHChaveRegistro::ERROR_SUCCESS) return {};
    return registro.LeValor(nome);
}

std::string GetPastaRegistro(const std::string& nome, const std::string& maquina) {
    return ComBarra(LeValorRegistro(kChaveRevevuvo, nome, maquina));
}

std::string GetDiretorioMensagens() { return GetPastaRegistro("Mensagens"); }
std::string GetDiretorioRelatorios() { return GetPastaRegistro("Relatorios"); }
std::string GetDiretorioCadastros() { return GetPastaRegistro("Cadastros"); }
std::string GetDiretorioNFe() { return GetPastaRegistro("NFe"); }
std::string GetDiretorioImagens() { return GetPastaRegistro("Imagens"); }
std::string GetDiretorioAjuda() { return GetPastaRegistro("Ajuda"); }

std::string GetNomeProduto(int32_t tipoProduto) {
    switch (tipoProduto) {
        case PRODUTO_VELMO_EMPRESARIAL:
            return "Velmo Empresarial";
        case PRODUTO_PAF:
            return "RE RUR";
        default:
            return {};
    }
}

std::string GetCodigoSistema() { return "QH"; }

std::string GetPastaInstalacao(const std::string& maquina, int32_t tipoProduto) {
    std::string produto = GetNomeProduto(tipoProduto);
    // Without this return an unknown type would read "Path" from the base key itself.
    if (produto.empty()) return {};
    return ComBarra(LeValorRegistro(kChaveRevevuvo + produto, "Path", maquina));
}

std::string GetDiretorioEmpresa(const std::string& empresa, const std::string& maquina) {
    if (!CodigoEmpresaValido(empresa)) {
        MostraMensagem(MENSAGEM_CODIGO_EMPRESA_INVALIDO, MB_OK | MB_ICONWARNING);
        return {};
    }
    CQHChaveRegistro registro(maquina);
    if (registro.AbreChaveRevevuvo("Empresas\\" + empresa) != CQHChaveRegistro::ERROR_SUCCESS)
        return {};
    // The value is named after the system code: for company 001 the folder is the "QH" value of
    // Empresas\001.
    return ComBarra(registro.LeValor(GetCodigoSistema()));
}

std::string GetDiretorioReplicado(const std::string& maquina) {
    return CriaSeFaltar(GetPastaInstalacao(maquina, PRODUTO_PAF) + "Replicado");
}

std::string GetDiretorioReplicadoTransferencia(const std::string& maquina) {
    // The inner call creates "Replicado" first, because only the last level is created here. Its
    // result has no trailing "/", hence the one in "/Transf".
    return CriaSeFaltar(GetDiretorioReplicado(maquina) + "/Transf");
}

std::string GetDiretorioBackupTEF() {
    // Card exchange backups hold card data: the folder is the till user's alone.
    return CriaSeFaltar(GetPastaInstalacao({}, PRODUTO_PAF) + "BkpTEF", 0700);
}

std::string GetDiretorioTransferencia(const std::string& empresa, const std::string& maquina) {
    // The refusal must come before the concatenation: the empty result for a refused code would
    // otherwise become the relative folder "Transf".
    if (!CodigoEmpresaValido(empresa)) {
        MostraMensagem(MENSAGEM_CODIGO_EMPRESA_INVALIDO, MB_OK | MB_ICONWARNING);
        return {};
    }
    return CriaSeFaltar(GetDiretorioEmpresa(empresa, maquina) + "Transf");
}

std::string MontaCaminhoDados(const std::string& caminho, const std::string& empresa,
                              bool replicado, const std::string& maquina) {
    // Any folder part of caminho is dropped: "/x/QHCLIENT.DAT" keeps only "QHCLIENT.DAT", and
    // "/x/.." leaves "..", which is refused.
    std::string nome = ExtraiNomeArquivo(caminho);
    if (!NomeUtil(nome)) return {};
    if (replicado) return ConcatenaCaminho(nome, GetDiretorioReplicado(maquina));
    if (!CodigoEmpresaValido(empresa)) {
        MostraMensagem(MENSAGEM_CODIGO_EMPRESA_INVALIDO, MB_OK | MB_ICONWARNING);
        return {};
    }
    return ConcatenaCaminho(nome, GetDiretorioEmpresa(empresa, maquina));
}

std::string MontaCaminhoTransferencia(const std::string& caminho, const std::string& empresa,
                                      bool replicado, const std::string& maquina) {
    std::string nome = ExtraiNomeArquivo(caminho);
    if (!NomeUtil(nome)) return {};
    // The company code is checked, and its message shown, inside GetDiretorioTransferencia.
    std::string pasta = Transferencia(empresa, replicado, maquina);
    if (pasta.empty()) return {};
    return ConcatenaCaminho(nome, pasta);
}

bool ApagaArquivosTransferencia(const std::string& empresa, bool replicado, bool removePasta) {
    std::string pasta = Transferencia(empresa, replicado, {});
    if (pasta.empty()) return false;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pasta, &nomes);
    for (const std::string& nome : nomes) {
        const std::string caminho = ConcatenaCaminho(nome, pasta);
        if (!ComecaComQH(nome) || sistemaarquivos::PastaExiste(caminho)) continue;
        // Stops at the first failure; files deleted before it stay deleted.
        if (sistemaarquivos::RemoveArquivo(caminho) != 0) return false;
    }
    if (removePasta) sistemaarquivos::RemovePasta(pasta);
    return true;
}

bool CopiaArquivosTransferencia(const std::string& maquina, const std::string& empresa,
                                bool replicado) {
    std::string pasta = Transferencia(empresa, replicado, maquina);
    if (pasta.empty()) return false;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pasta, &nomes);
    for (const std::string& nome : nomes) {
        const std::string origem = ConcatenaCaminho(nome, pasta);
        // Stricter than the deletion, which skips only folders: here the source must be an
        // ordinary file.
        if (!ComecaComQH(nome) || !sistemaarquivos::ArquivoComum(origem)) continue;
        std::string destino = MontaCaminhoDados(nome, empresa, replicado, maquina);
        // A failure leaves the earlier files already copied. The sources stay in the transfer
        // folder, so the copy can be run again.
        if (destino.empty() || !gravacao::Copia(origem, destino)) return false;
    }
    return true;
}

std::string GetDiretorioTemporario() {
    std::string raiz = sistemaarquivos::PastaTemporariaSistema();
    std::string pasta = raiz + "/vbqh-" + std::to_string(processo::IdUsuario());
    // Someone else's folder or a link in its place is never used.
    if (sistemaarquivos::CriaPastaPrivada(pasta)) return pasta + "/";
    // Runs once per process, the first time the usual folder is refused. Later calls reuse the
    // same folder instead of creating another each time; a failure is kept too, as an empty
    // string.
    static std::string propria = [&] {
        std::string criada = sistemaarquivos::CriaPastaUnica(raiz + "/vbqh-");
        return criada.empty() ? std::string() : criada + "/";
    }();
    return propria;
}

std::string GetDiretorioTemporarioEmpresa(const std::string& empresa) {
    // Refuses silently, unlike GetDiretorioEmpresa, which shows a message.
    if (!CodigoEmpresaValido(empresa)) return {};
    const std::string raiz = GetDiretorioTemporario();
    if (raiz.empty()) return {};
    // "emp-" keeps the folder apart from the files made there by prefix.
    const std::string pasta = raiz + "emp-" + empresa;
    return sistemaarquivos::CriaPastaPrivada(pasta) ? pasta + "/" : std::string();
}

std::string GeraArquivoTemporario(const std::optional<std::string>& prefixo) {
    // Like the platform, only the first three characters of the prefix count.
    std::string p = prefixo.value_or("ZV").substr(0, 3);
    // The company code rule doubles as a file name filter. "QHExport" is cut to "QHE" and kept;
    // "../x" is cut to "../" and replaced by "ZV", as is an empty prefix.
    if (!CodigoEmpresaValido(p)) p = "ZV";
    std::string pasta = GetDiretorioTemporario();
    if (pasta.empty()) return {};
    return sistemaarquivos::CriaArquivoUnico(pasta + p, ".TMP");
}
