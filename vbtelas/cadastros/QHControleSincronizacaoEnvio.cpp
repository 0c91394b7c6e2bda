// CQHControleSincronizacao: upload of the till's movements, the check for
// movements still to be sent and the close-down of the local base.

#include <memory>
#include <string>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"
#include "vbtelas/cadastros/PendenciasSincronizacao.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

using namespace pendencias_sincronizacao;

namespace {

// Sends a pending list and marks it sent in the local base. The server's
// write flags the records it stored; the mark runs only after the server
// took the list, so a refused list stays pending. False (with the kind's
// trace line) stops the upload.
template <class R, class Grava, class Marca>
bool EnviaLista(T_Lista<R>* lista, Grava grava, Marca marca, const char* texto) {
    const long hr1 = grava(lista);
    long hr2 = 0;
    if (hr1 == 0) {
        pontosfalha::Passo(pontosfalha::Ponto::Sincronizacao, texto);
        hr2 = marca(lista);
    }
    if (hr1 != 0 || hr2 != 0) {
        GravaTrace(texto, static_cast<int>(hr1), static_cast<int>(hr2));
        return false;
    }
    return true;
}

}  // namespace

void CQHControleSincronizacao::SetBaseServidorFromLocal(const std::string& serie) {
    std::unique_ptr<CQHBaseParaRotinas> local = CriaObjetoDados(true);
    std::unique_ptr<CQHBaseParaRotinas> servidor = CriaObjetoDados(false);
    if (!local || !servidor) return;
    if (servidor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return;
    if (local->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return;
    CQHBufferDados* dl = local->GetConexoes();
    CQHBufferDados* ds = servidor->GetConexoes();

    {
        T_Lista<CQHDadosCupom> lista;
        GetListaCuponsFiscaisPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0 &&
            !EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaCupomFiscal(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorCupomFiscal(l); },
                "Falha na sincronização dos CF emitidos. HR1=%i - HR2=%i")) {
            return;
        }
    }
    {
        T_Lista<CQHDadosCupomMovimentoCaixa> lista;
        GetListaMovimentosCaixaPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0 &&
            !EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaMovimentoCaixa(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorMovimentoCaixa(l); },
                "Falha na sincronização dos movimentos de caixa. HR1=%i - HR2=%i")) {
            return;
        }
    }
    {
        T_Lista<CQHDadosChequeRecebido> lista;
        GetListaChequesRetiradosPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0 &&
            !EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaRetiradaCheque(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorCheque(l); },
                "Falha na sincronização dos cheques retirados. HR1=%i - HR2=%i")) {
            return;
        }
    }
    {
        T_Lista<CQHDadosControleEmissorECF> lista;
        GetListaLogsPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0 &&
            !EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaControleECF(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorControleECF(l); },
                "Falha na sincronização dos logs de COO. HR1=%i - HR2=%i")) {
            return;
        }
    }
    {
        T_Lista<CQHDadosTrocaOperador> lista;
        GetListaTrocaOperadorPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0 &&
            !EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaTrocaOperador(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorTrocaOperador(l); },
                "Falha na sincronização das trocas de operador. HR1=%i - HR2=%i")) {
            return;
        }
    }
    uint32_t dataUltimoMovimento = 0;
    {
        static constexpr const char* kTexto =
            "Falha na sincronização dos mapas resumo. HR1=%i - HR2=%i";
        auto grava = [ds](auto* l) { return ds->GravaListaMapaResumo(l); };
        auto marca = [dl](auto* l) { return dl->SetIntegracaoBaseServidorMapaResumo(l); };
        T_Lista<CQHDadosMapaResumo> lista;
        GetListaMapasResumoPendentes(dl, &lista);
        if (lista.GetQuantidade() > 0) {
            lista.GetRef(0).SetIntegradoEstoque(1);
            if (!EnviaLista(&lista, grava, marca, kTexto)) return;
            GetListaMapasResumoPendentes(dl, &lista);
            if (lista.GetQuantidade() > 0) {
                if (!EnviaLista(&lista, grava, marca, kTexto)) return;
                dataUltimoMovimento = lista.GetRef(lista.GetQuantidade() - 1).GetDataMovimentacao();
            }
        }
    }
    InformaSincronizacao(servidor.get(), kFlagsEnvioMovimento, dataUltimoMovimento, serie);
}

long CQHControleSincronizacao::VerificaPendencias(Pendencias quais, bool* pendente) {
    *pendente = false;
    std::unique_ptr<CQHBaseParaRotinas> local = CriaObjetoDados(true);
    if (!local) return E_FAIL;
    if (const long r = local->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return r;
    }
    CQHBufferDados* dl = local->GetConexoes();
    long status = 0;
    // Each query: a failure is returned, records found end the check.
    auto consulta = [&](auto busca, auto* lista) {
        status = busca(dl, lista);
        if (status < 0) return true;
        if (lista->GetQuantidade() > 0) *pendente = true;
        return *pendente;
    };
    T_Lista<CQHDadosCupom> cupons;
    if (consulta(GetListaCuponsFiscaisPendentes, &cupons)) return status;
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    if (consulta(GetListaMovimentosCaixaPendentes, &movimentos)) return status;
    T_Lista<CQHDadosChequeRecebido> cheques;
    if (consulta(GetListaChequesRetiradosPendentes, &cheques)) return status;
    T_Lista<CQHDadosControleEmissorECF> logs;
    if (consulta(GetListaLogsPendentes, &logs) || quais == Pendencias::Quatro) return status;
    T_Lista<CQHDadosTrocaOperador> trocas;
    if (consulta(GetListaTrocaOperadorPendentes, &trocas)) return status;
    T_Lista<CQHDadosMapaResumo> mapas;
    consulta(GetListaMapasResumoPendentes, &mapas);
    return status;
}

long CQHControleSincronizacao::ExisteSincronizacaoPendente(bool* pendente) {
    return VerificaPendencias(Pendencias::Quatro, pendente);
}

bool CQHControleSincronizacao::ExecutaEncerramentoECF(const CQHDadosEmissorECF& emissor) {
    SetBaseServidorFromLocal(emissor.GetNumeroSerial());
    // Nothing is deleted while any movement of the six kinds waits.
    bool pendente = false;
    if (VerificaPendencias(Pendencias::Seis, &pendente) < 0 || pendente) return false;

    sistemaarquivos::RemoveArquivo(GetArqCtrlReplicacao());
    CQHArquivos arquivos;
    arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    std::vector<std::string> lista;
    arquivos.GetListaArqMestre(&lista, true);
    DeletarListaArquivos(lista);
    arquivos.GetListaArqCOO(&lista, true);
    DeletarListaArquivos(lista);
    arquivos.GetListaArqCupom(&lista, true);
    DeletarListaArquivos(lista);
    arquivos.GetListaArqMapaResumo(&lista, true);
    DeletarListaArquivos(lista);
    return true;
}

bool CQHControleSincronizacao::ForcarEncerramentoECF() {
    if (ExisteDadosReplicacao()) {
        if (LerArquivoControle() != 0) return false;
        if (Inicializa(LeEmpresaControle(m_regCtrlReplicado), m_regCtrlReplicado.PonteiroUsuario,
                       0) < 0) {
            return false;
        }
        SetBaseServidorFromLocal(LeSerialControle(m_regCtrlReplicado));
    } else if (!EstaInicializado() || GetEmpresa().empty()) {
        // Without the control file only the controller's own company can
        // tell whether movements wait.
        return false;
    }
    bool pendente = false;
    if (VerificaPendencias(Pendencias::Seis, &pendente) < 0 || pendente) return false;
    return DeletarTodosArquivos();
}

void CQHControleSincronizacao::DeletarListaArquivos(const std::vector<std::string>& lista) {
    for (const std::string& caminho : lista) arquivos_sincronizacao::RemovePorPrefixo(caminho);
}

bool CQHControleSincronizacao::DeletarTodosArquivos() {
    const std::string pasta = GetPastaReplicado();
    for (const std::string& nome : arquivos_sincronizacao::ArquivosPasta(pasta)) {
        sistemaarquivos::RemoveArquivo(ConcatenaCaminho(nome, pasta));
    }
    return true;
}
