// The conversion run of CQHControleConversao.

#include <cstring>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/QHControleConversao.h"
#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV04pV05.h"
#include "vbnucleo/arquivos/QHConversaoCupomFiscalV02pV03.h"
#include "vbnucleo/arquivos/QHConversaoMapaResumoV01pV02.h"
#include "vbnucleo/arquivos/QHConversaoMestreV03pV04.h"
#include "vbnucleo/arquivos/QHConversaoPVDAVV02pV03.h"
#include "vbnucleo/arquivos/QHLimpaDependenciasMestreFilial.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"

namespace {

// Going through int32_t keeps the code negative where long has 64 bits; 0x800407D3 taken as
// unsigned would be 2147485651 and pass the r < 0 tests.
constexpr long QH_E_COPIAS_REPLICACAO = static_cast<int32_t>(0x800407D3u);
constexpr uint8_t kMarcaTransferenciaReplicada = 10;

}  // namespace

std::string CQHControleConversao::PastaBase() const {
    CQHArquivos arquivos;
    arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    return Replicado ? arquivos.GetDiretorioLocal() : arquivos.GetDiretorioDados();
}

std::string CQHControleConversao::PastaTransferenciaBase() const {
    CQHArquivos arquivos;
    arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    return Replicado ? arquivos.GetDiretorioTransferenciaReplicado()
                     : arquivos.GetDiretorioTransferencia();
}

// Lets the check ask for a run although the group versions are all current. An empty folder is
// ruled out first, so that the bare mark name is not looked up in the process's own folder.
bool CQHControleConversao::ConversaoInacabada() const {
    const std::string pasta = PastaBase();
    return !pasta.empty() &&
           sistemaarquivos::ArquivoComum(ConcatenaCaminho(kNomeMarcaConversao, pasta));
}

long CQHControleConversao::ConcluiConfirmacaoPendente() {
    CQHConfirmaTransferencia confirmacao(PastaTransferenciaBase(), PastaBase());
    if (!confirmacao.Pendente()) return 0;
    // The interrupted step's group version is stored through this object, so it lands in the
    // record of the same base.
    return confirmacao.Conclui(
        [this](int32_t indice, uint16_t versao) { return GravaVersaoGrupo(indice, versao); });
}

// The order matters: two runs that take the locks in one sequence meet at lock 1, so neither can
// hold a lock the other needs while waiting itself.
void CQHControleConversao::MontaListaGrupos() { m_listaGrupos = {1, 5, 2, 4, 6, 8, 7, 3, 9}; }

long CQHControleConversao::MarcaArquivos() {
    MontaListaGrupos();
    m_marcas.clear();
    CQHArquivos arquivos;
    arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string pasta = arquivos.GetDiretorioMarca(Replicado);
    for (uint8_t numero : m_listaGrupos) {
        // Each lock object goes into m_marcas before it is taken. After a failure the earlier ones
        // stay held until this object is destroyed or MarcaArquivos runs again.
        m_marcas.push_back(std::make_unique<CQHArqMarca>());
        if (const int32_t e = m_marcas.back()->CriaMarca(pasta, numero); e != 0) {
            return StatusArquivo(e);
        }
    }
    if (Replicado) {
        m_listaGrupos.push_back(kMarcaTransferenciaReplicada);
        m_marcas.push_back(std::make_unique<CQHArqMarca>());
        const int32_t e = m_marcas.back()->CriaMarca(arquivos.GetDiretorioTransferenciaReplicado(),
                                                     kMarcaTransferenciaReplicada);
        if (e != 0) return StatusArquivo(e);
    }
    return 0;
}

long CQHControleConversao::FazConversao() {
    _REG_QH_INF_VERSAOPS info{};
    const long verificacao = VerificaVersao(&info);
    if (verificacao < 0 || info.NecessitaConversao == 0) return verificacao;
    // The locks come before the first write, so a run that cannot get them leaves no mark behind.
    if (const long r = MarcaArquivos(); r < 0) return r;

    // The mark goes first and stays until the replication copies are done.
    const std::string marca = ConcatenaCaminho(kNomeMarcaConversao, PastaBase());
    if (!sistemaarquivos::ArquivoComum(marca) && !gravacao::Grava(marca, "conversao\n")) {
        return QH_E_TRANSFERENCIA;
    }
    // This has to come before the record is read below, since it can store a group version that
    // the steps must then see.
    if (const long r = ConcluiConfirmacaoPendente(); r < 0) return r;

    REG_QH_VERSAO versao{};
    {
        // The check ran before the locks were held, so the record is read afresh here. The buffer
        // ends before the steps start.
        CQHArqBufferMestre buffer;
        buffer.Replicado = Replicado;
        if (const long r = buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
            r < 0) {
            return r;
        }
        if (!buffer.EstaInicializado()) {
            return Replicado ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
        }
        if (const long r = buffer.Abrir('L'); r < 0) return r;
        const int e = buffer.ArqVersao.LeRegistro(0, &versao);
        // Closed by hand so that a close error can be returned; a read error goes first.
        const long fechamento = buffer.Finaliza();
        if (e != 0) return StatusArquivo(e);
        if (fechamento < 0) return fechamento;
    }

    if (const long r = ExecutaConversoes(versao); r < 0) return r;
    // Reached only when the steps have all succeeded; after a failed one the mark remains and the
    // next check asks for the run again.
    long resultado = AtualizaArquivoVersao();
    if (resultado < 0) return resultado;
    conversao::PontoInterrupcao("versao da base");
    // On a company base the result becomes that of the copies, 0; on a replicated one it stays
    // that of the version write.
    if (!Replicado) {
        if (resultado = ExecutaLimpezaDependencias(); resultado < 0) return resultado;
        if (resultado = CompactaArquivosReplicacao(); resultado < 0) return resultado;
    }
    // A mark that cannot be removed is an error, as the next check would ask for the whole run
    // again.
    if (sistemaarquivos::RemoveArquivo(marca) != 0) return QH_E_TRANSFERENCIA;
    return resultado;
}

// Each step gets the record as read before the first one ran and has to decide from it whether its
// group has work to do. The first failure stops the run, and the later steps are not started.
long CQHControleConversao::ExecutaConversoes(const REG_QH_VERSAO& versao) {
    std::vector<std::unique_ptr<CQHConversaoBase>> passos;
    passos.push_back(std::make_unique<CQHConversaoMestreV03pV04>());
    passos.push_back(std::make_unique<CQHConversaoConexaoVelmoV04pV05>());
    passos.push_back(std::make_unique<CQHConversaoCupomFiscalV02pV03>());
    passos.push_back(std::make_unique<CQHConversaoPVDAVV02pV03>());
    passos.push_back(std::make_unique<CQHConversaoMapaResumoV01pV02>());
    long resultado = 0;
    for (auto& passo : passos) {
        passo->Replicado = Replicado;
        resultado = passo->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        if (resultado < 0) break;
        resultado = passo->Converte(versao);
        if (resultado < 0) break;
    }
    passos.clear();
    return resultado;
}

long CQHControleConversao::ExecutaLimpezaDependencias() {
    CQHLimpaDependenciasMestreFilial limpeza;
    long resultado = limpeza.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (resultado < 0) return resultado;
    return limpeza.LimpaDependencias();
}

long CQHControleConversao::CompactaArquivosReplicacao() {
    CQHControleArqReplicacao replicacao;
    if (const long r = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        r < 0) {
        return r;
    }
    // The yes-or-no answer becomes a negative code, the form FazConversao tests for.
    if (!replicacao.CompactarArquivos(0xFFFFFFFFu, false)) return QH_E_COPIAS_REPLICACAO;
    return 0;
}
