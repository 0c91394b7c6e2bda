// The ERP update run: locks, transfer copies, the table steps in their
// order, the pointer update and the all-or-nothing copy back.

#include <cstring>
#include <memory>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBuffer.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/integracao/ComparaArquivos.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

namespace {

// The names of the transfer folder that the copy back takes ("QH*.*").
std::vector<std::string> ArquivosQH(const std::string& pasta) {
    std::vector<std::string> nomes;
    std::vector<std::string> caminhos;
    // A folder that can't be listed gives an empty list, the same answer as a folder with no
    // matching file; the caller can't tell the two apart.
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return caminhos;
    for (const std::string& nome : nomes) {
        // The length test comes first because the next ones index the name. Either case passes and
        // a dot is required: "qhclient.dat" is taken, "QHLIXO" without a dot is not.
        if (nome.size() < 3 || (nome[0] != 'Q' && nome[0] != 'q') ||
            (nome[1] != 'H' && nome[1] != 'h') || nome.find('.') == std::string::npos)
            continue;
        const std::string caminho = pasta + "/" + nome;
        if (sistemaarquivos::ArquivoComum(caminho)) caminhos.push_back(caminho);
    }
    return caminhos;
}

// Keeps a lone "/" and leaves an empty path empty, so callers can still test the result with
// empty(). "/dados//" becomes "/dados".
std::string SemBarraFinal(std::string pasta) {
    while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
    return pasta;
}

}  // namespace

size_t HashChaveProdutoVelmo::operator()(const ChaveProdutoVelmo& c) const {
    // Pointer 1 with grades 2, 3, 0 and type 'P' gives 0x10000 | 0x200 | 0x30 = 0x10230. The masks
    // and the shift drop high bits, so different keys can share a hash (pointers 1 and 65537 do);
    // only the key's equality tells them apart.
    const uint32_t h = (c.ponteiro << 16) | ((c.grade1 & 0x1FFu) << 8) | ((c.grade2 & 0xFu) << 4) |
                       ((c.grade3 & 7u) << 1) | (c.tipo != 'P' ? 1u : 0u);
    return h;
}

// Call it after the last change to the record: the stamp covers the bytes as they are now, and a
// field written later would no longer match it.
void CQHAtualizaDadosVelmo::Carimba(void* registro, uint32_t tamanho) {
    m_md5.GravaMD5Registro(tamanho, registro);
}

long CQHAtualizaDadosVelmo::AbreTransferencia(CQHArqBuffer* buffer, char modo) {
    if (const long r = buffer->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return r;
    // Inicializa can return no error and still leave the buffer uninitialized, so the state is
    // checked separately before opening.
    if (!buffer->EstaInicializado()) return QH_E_SEM_DIRETORIO_DADOS;
    buffer->Transferencia = true;
    return buffer->Abrir(modo);
}

int32_t CQHAtualizaDadosVelmo::AtualizaDados(FlagsAtualizaDadosVelmo flags) {
    // The locks come before recovery and copying, so both run under them. An error return further
    // down leaves them in m_marcas, where they stay until this object is destroyed or
    // MarcaArquivos runs again.
    if (const int32_t r = MarcaArquivos(); r < 0) return r;

    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string pastaDados = SemBarraFinal(catalogo.GetDiretorioDados());
    if (pastaDados.empty()) return static_cast<int32_t>(QH_E_SEM_DIRETORIO_DADOS);
    // A copy back that a crash cut short is finished (or undone) before
    // anything reads the data files.
    if (!CQHCopiaAtomica::Recupera(pastaDados)) return HR_ATUALIZA_ARQUIVO;

    // The copy back picks files by listing the transfer folder, so a file left there by an earlier
    // run would end up among the data files.
    if (!ApagaArquivosTransferencia(GetEmpresa(), false, true)) return HR_ATUALIZA_ARQUIVO;
    if (const int32_t r = CopiarQHparaTransferencia(); r < 0) return r;

    // Makes each run read the customer code afresh, even when the same object runs twice.
    m_codigoClienteLido = false;
    int32_t resultado = 0;
    {
        // The inner block closes the ERP connection before the pointer update and the copy back
        // begin.
        CConexaoVelmo conexao;
        CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
        if (!conexao.Inicializa(erro, GetDadosInicializa())) {
            const int32_t hr = erro->GetHr();
            return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
        }
        using Passo = int32_t (CQHAtualizaDadosVelmo::*)(uint32_t, CConexaoVelmo*);
        static constexpr Passo kPassos[] = {
            &CQHAtualizaDadosVelmo::AtualizaEmpresa,
            &CQHAtualizaDadosVelmo::AtualizaFiliais,
            &CQHAtualizaDadosVelmo::AtualizaUsuarios,
            &CQHAtualizaDadosVelmo::AtualizaClientes,
            &CQHAtualizaDadosVelmo::AtualizaVendedores,
            &CQHAtualizaDadosVelmo::AtualizaFormasPagto,
            &CQHAtualizaDadosVelmo::AtualizaCondicaoPagto,
            &CQHAtualizaDadosVelmo::AtualizaMensagem,
            &CQHAtualizaDadosVelmo::AtualizaTabelaPreco,
            &CQHAtualizaDadosVelmo::AtualizaUnidadeMedida,
            &CQHAtualizaDadosVelmo::AtualizaProdutoServico,
            &CQHAtualizaDadosVelmo::AtualizaSaldoEstoque,
            &CQHAtualizaDadosVelmo::AtualizaEmissorECF,
            &CQHAtualizaDadosVelmo::AtualizaEquipamento,
            &CQHAtualizaDadosVelmo::AtualizaMarcaModelo,
            &CQHAtualizaDadosVelmo::AtualizaCategoria,
            &CQHAtualizaDadosVelmo::AtualizaConfiguracoes,
        };
        // Every step is called whatever the flags are, and gets the flag word itself. The first
        // negative result ends the run with only the transfer copies changed.
        for (Passo passo : kPassos) {
            resultado = (this->*passo)(flags, &conexao);
            if (resultado < 0) return resultado;
        }
    }
    if (const int32_t r = AtualizaPonteirosECF(flags); r < 0) return r;

    // Sleeps only between attempts: a limit of 3 would mean at most two waits. The limit is
    // compared for equality, so it must be at least 1.
    for (int tentativa = 1;; ++tentativa) {
        resultado = CopiarTransferenciaParaQH();
        if (resultado >= 0) break;
        if (tentativa == kTentativasCopia) return resultado;
        Relogio::Atual().Dorme(kEsperaTentativaMs);
    }
    // The data files are already the new ones here, so an error from this line does not mean the
    // old data stayed.
    if (!ApagaArquivosTransferencia(GetEmpresa(), false, true)) return HR_ATUALIZA_ARQUIVO;
    return DesmarcaArquivos();
}

int32_t CQHAtualizaDadosVelmo::MarcaArquivos() {
    m_marcas.clear();
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string pasta = catalogo.GetDiretorioMarca(false);
    // The version conversion's order: a coupon store holds lock 5 while it
    // takes lock 3, so taking 3 first would make each wait for the other.
    for (uint8_t numero : CQHCopiaAtomica::kOrdemMarcas) {
        auto marca = std::make_unique<CQHArqMarca>();
        const int32_t r = marca->CriaMarca(pasta, numero);
        // Any nonzero result is a failure; setting the high bits makes it negative for the
        // caller's r < 0 test. For example, 0x7BD becomes 0x800407BD.
        if (r != 0) return static_cast<int32_t>(static_cast<uint32_t>(r) | 0x80040000u);
        m_marcas.push_back(std::move(marca));
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::DesmarcaArquivos() {
    // The reverse of the order taken.
    while (!m_marcas.empty()) m_marcas.pop_back();
    return 0;
}

int32_t CQHAtualizaDadosVelmo::CopiarQHparaTransferencia() {
    CQHControleArqReplicacao replicacao;
    if (const long r = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    std::vector<std::string> todos;
    replicacao.GetArrayArquivos(CQHControleArqReplicacao::kTodosGrupos, &todos, false);
    std::vector<std::string> origens;
    for (const std::string& caminho : todos) {
        // Files that don't exist yet are skipped, not treated as errors: a first import starts
        // without most tables.
        if (ArquivoPosix::Existe(caminho)) origens.push_back(caminho);
    }
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string permissoes = catalogo.GetArqUsuarioPermissao(false, false);
    if (ArquivoPosix::Existe(permissoes)) origens.push_back(permissoes);

    for (const std::string& origem : origens) {
        const std::string copia = MontaCaminhoTransferencia(origem, GetEmpresa(), false);
        if (copia.empty() || !gravacao::Copia(origem, copia)) return HR_ATUALIZA_ARQUIVO;
        // The copies later replace the data files, so each is compared with its source before any
        // step changes it.
        if (ComparaArquivos(origem, copia) != 0) {
            GravaTrace("CopiarQHparaTransferencia Falhou, arquivos são diferentes: QH %s Trans %s",
                       origem.c_str(), copia.c_str());
            return HR_ATUALIZA_ARQUIVO;
        }
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::CopiarTransferenciaParaQH() {
    CQHArquivos catalogo;
    catalogo.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string transferencia = SemBarraFinal(catalogo.GetDiretorioTransferencia());
    const std::string dados = SemBarraFinal(catalogo.GetDiretorioDados());
    if (transferencia.empty() || dados.empty()) return HR_ATUALIZA_ARQUIVO;
    // All files at once: a crash leaves every data file old or every one new.
    return CQHCopiaAtomica::Copia(ArquivosQH(transferencia), dados) ? 0 : HR_ATUALIZA_ARQUIVO;
}
