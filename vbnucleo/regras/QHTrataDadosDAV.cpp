/*
 * Narrows the shared document rules to type 2 and fetches the PDF of such a document. ImprimePDF
 * has the server make the file, downloads it into a new local temporary file and then removes the
 * server's copy.
 */
#include "vbnucleo/regras/QHTrataDadosDAV.h"

#include <cstring>
#include <string>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHTrocaArquivos.h"
#include "vbnucleo/base/QHPastas.h"

CQHTrataDadosDAV::~CQHTrataDadosDAV() = default;

bool CQHTrataDadosDAV::ValidaTipoRegistro(const CQHDadosPVDAV* documento) {
    return documento->GetTipoPVDAV() == 2;
}

bool CQHTrataDadosDAV::ValidarGravacao(CQHDadosRegBase* registro) {
    return ValidarGravacaoDocumento(registro, false);
}

bool CQHTrataDadosDAV::ImprimePDF(uint64_t chave, char* caminho) {
    constexpr size_t kTamanhoCaminho = 260;
    // std::string::copy writes no terminator; the zeroed buffer and the 259-byte limit below
    // provide it.
    std::memset(caminho, 0, kTamanhoCaminho);
    std::string nomeServidor;
    if (GetConexoes()->ImprimeDAV(chave, &nomeServidor) != 0) return false;
    // The server's answer names a file of its temporary folder, nothing more.
    if (!arquivonapasta::NomeSimples(nomeServidor)) return false;
    const std::string local =
        sistemaarquivos::CriaArquivoUnico(GetDiretorioTemporario() + "DAV", ".pdf");
    if (!local.empty()) local.copy(caminho, kTamanhoCaminho - 1);
    long lido = E_FAIL;
    // Without a local file, or with a path too long for the buffer, lido stays E_FAIL and the
    // download is skipped.
    if (!local.empty() && local.size() < kTamanhoCaminho) {
        CQHTrocaArquivos troca;
        troca.SetConexoes(GetConexoes());
        lido = troca.Read(TipoArquivoTemporario, nomeServidor.c_str(), local.c_str(), true);
        troca.SetConexoes(nullptr);
    }
    if (lido != 0 && !local.empty()) sistemaarquivos::RemoveArquivo(local);
    // Runs after a failed download too; a failed removal also makes the result false.
    const long removido = GetConexoes()->RemoveArquivoServidor(TipoArquivoTemporario, nomeServidor, 0);
    return lido == 0 && removido == 0;
}
