// CQHControleSincronizacao: upload of the till's movements, the check for
// movements still to be sent and the close-down of the local base.

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"
#include "vbtelas/cadastros/PendenciasSincronizacao.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

using namespace pendencias_sincronizacao;

namespace {

// Sends a pending list and marks it sent in the local base. The server's
// write flags the records it stored; the mark runs only after the server
// took the list, so a refused list stays pending. An empty list sends
// nothing. A failure (with the kind's
// trace line) stops the upload: the server's status, else the mark's.
template <class R, class Grava, class Marca>
long EnviaLista(T_Lista<R>* lista, Grava grava, Marca marca, const char* texto) {
    if (lista->GetQuantidade() == 0) return 0;
    const long hr1 = grava(lista);
    long hr2 = 0;
    if (hr1 == 0) {
        pontosfalha::Passo(pontosfalha::Ponto::Sincronizacao, texto);
        hr2 = marca(lista);
    }
    if (hr1 != 0 || hr2 != 0) {
        GravaTrace(texto, static_cast<int>(hr1), static_cast<int>(hr2));
        return hr1 != 0 ? hr1 : hr2;
    }
    return 0;
}

// A sale that the printer holds but the local base not yet: its recovery
// file waits for the next start, which stores the sale in this local base.
// Without the printer's serial, any recovery file ("QH*.xml" in the
// installation folder) counts.
bool VendaPorGravar(const std::string& serie) {
    if (!serie.empty()) {
        const std::string arquivo = CQHGeradorXMLCupomFiscal::GetNomeArquivo(serie);
        return !arquivo.empty() && sistemaarquivos::ArquivoComum(arquivo);
    }
    for (const std::string& nome : arquivos_sincronizacao::ArquivosPasta(GetPastaInstalacao())) {
        if (nome.size() > 6 && strncasecmp(nome.c_str(), "QH", 2) == 0 &&
            strcasecmp(nome.c_str() + nome.size() - 4, ".xml") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

long CQHControleSincronizacao::SetBaseServidorFromLocal(const std::string& serie) {
    std::unique_ptr<CQHBaseParaRotinas> local = CriaObjetoDados(true);
    std::unique_ptr<CQHBaseParaRotinas> servidor = CriaObjetoDados(false);
    if (!local || !servidor) return E_FAIL;
    if (const long r = servidor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return r;
    if (const long r = local->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return r;
    CQHBufferDados* dl = local->GetConexoes();
    CQHBufferDados* ds = servidor->GetConexoes();

    {
        T_Lista<CQHDadosCupom> lista;
        GetListaCuponsFiscaisPendentes(dl, &lista);
        if (const long r = EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaCupomFiscal(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorCupomFiscal(l); },
                "Falha na sincronização dos CF emitidos. HR1=%i - HR2=%i");
            r != 0) {
            return r;
        }
    }
    {
        T_Lista<CQHDadosCupomMovimentoCaixa> lista;
        GetListaMovimentosCaixaPendentes(dl, &lista);
        if (const long r = EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaMovimentoCaixa(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorMovimentoCaixa(l); },
                "Falha na sincronização dos movimentos de caixa. HR1=%i - HR2=%i");
            r != 0) {
            return r;
        }
    }
    {
        T_Lista<CQHDadosChequeRecebido> lista;
        GetListaChequesRetiradosPendentes(dl, &lista);
        if (const long r = EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaRetiradaCheque(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorCheque(l); },
                "Falha na sincronização dos cheques retirados. HR1=%i - HR2=%i");
            r != 0) {
            return r;
        }
    }
    {
        T_Lista<CQHDadosControleEmissorECF> lista;
        GetListaLogsPendentes(dl, &lista);
        if (const long r = EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaControleECF(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorControleECF(l); },
                "Falha na sincronização dos logs de COO. HR1=%i - HR2=%i");
            r != 0) {
            return r;
        }
    }
    {
        T_Lista<CQHDadosTrocaOperador> lista;
        GetListaTrocaOperadorPendentes(dl, &lista);
        if (const long r = EnviaLista(
                &lista, [ds](auto* l) { return ds->GravaListaTrocaOperador(l); },
                [dl](auto* l) { return dl->SetIntegracaoBaseServidorTrocaOperador(l); },
                "Falha na sincronização das trocas de operador. HR1=%i - HR2=%i");
            r != 0) {
            return r;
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
            if (const long r = EnviaLista(&lista, grava, marca, kTexto); r != 0) return r;
            GetListaMapasResumoPendentes(dl, &lista);
            if (lista.GetQuantidade() > 0) {
                if (const long r = EnviaLista(&lista, grava, marca, kTexto); r != 0) return r;
                dataUltimoMovimento = lista.GetRef(lista.GetQuantidade() - 1).GetDataMovimentacao();
            }
        }
    }
    // The report's own failure is not the upload's; but with nothing to
    // send it is the only call that meets a server restarted under the
    // till, whose session is then opened anew before the till needs it.
    const long informe =
        InformaSincronizacao(servidor.get(), kFlagsEnvioMovimento, dataUltimoMovimento, serie);
    return EhServidorPerdido(informe) ? informe : 0;
}

namespace {

// Seconds since the civil epoch of a yyyymmdd date and an hhmmss time.
int64_t Segundos(int ano, int mes, int dia, int hora, int minuto, int segundo) {
    const std::chrono::sys_days dias{std::chrono::year{ano} / mes / dia};
    return static_cast<int64_t>(dias.time_since_epoch().count()) * 86400 + hora * 3600 +
           minuto * 60 + segundo;
}

}  // namespace

long CQHControleSincronizacao::EsperaCupomMaisAntigo(uint32_t* segundos) {
    *segundos = 0;
    std::unique_ptr<CQHBaseParaRotinas> local = CriaObjetoDados(true);
    if (!local) return E_FAIL;
    if (const long r = local->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return r;
    }
    T_Lista<CQHDadosCupom> cupons;
    if (const long r = local->GetConexoes()->BuscaCupomFiscal(FiltroCuponsFiscais(), &cupons, 0);
        r < 0) {
        return r;
    }
    if (cupons.GetQuantidade() == 0) return 0;
    int64_t maisAntigo = INT64_MAX;
    for (int i = 0; i < cupons.GetQuantidade(); ++i) {
        const CQHDadosCupom& c = cupons.GetRef(i);
        const uint32_t data = c.GetDataGravacao();
        const uint32_t hora = c.GetHoraGravacao();
        maisAntigo = std::min(
            maisAntigo, Segundos(static_cast<int>(data / 10000), static_cast<int>(data / 100 % 100),
                                 static_cast<int>(data % 100), static_cast<int>(hora / 10000),
                                 static_cast<int>(hora / 100 % 100), static_cast<int>(hora % 100)));
    }
    const DataHora agora = Relogio::Atual().Agora();
    const int64_t espera =
        Segundos(agora.ano, agora.mes, agora.dia, agora.hora, agora.minuto, agora.segundo) -
        maisAntigo;
    // A store dated ahead of the clock (the clock set back) waits from now.
    *segundos = static_cast<uint32_t>(std::clamp<int64_t>(espera, 0, UINT32_MAX));
    return 1;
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
    // Nothing is deleted while any movement of the six kinds waits, nor
    // while a sale waits to be stored.
    bool pendente = false;
    if (VerificaPendencias(Pendencias::Seis, &pendente) < 0 || pendente) return false;
    if (VendaPorGravar(emissor.GetNumeroSerial())) return false;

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
    if (VendaPorGravar(ExisteDadosReplicacao() ? LeSerialControle(m_regCtrlReplicado) : "")) {
        return false;
    }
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
