// The fiscal day of CQHAcessoECF: opening and Z, X and fiscal memory
// readings, supply and withdrawal, the cash drawer.

#include <cstring>

#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/FormatacaoTelas.h"

bool CQHAcessoECF::ExecutaAberturaDoDia(CY valor, const std::string& mensagem) {
    if (!EmiteLMFPeriodoAnterior()) return false;
    unsigned long cooAntes = 0;
    if (!m_conexao->NumeroOrdemOperacao(cooAntes)) return SetErroImpressora();
    // The printer stamps the opening's documents as the command starts; its
    // clock read once they are printed may be a second on.
    REG_VBDRIVER_DATA_HORA impressao{};
    if (!m_conexao->DataHoraAtualImpressora(impressao)) return SetErroImpressora();
    if (!m_conexao->AberturaDoDia(valor, mensagem)) return SetErroImpressora();
    return ConcluiAberturaDoDia(cooAntes, &impressao);
}

bool CQHAcessoECF::ConcluiAberturaDoDia(unsigned long cooAntes,
                                        const REG_VBDRIVER_DATA_HORA* impressao) {
    CQHDadosControleEmissorECF abertura;
    if (!MontaLogOperacao(&abertura)) return false;
    if (impressao != nullptr) {
        abertura.SetDataRegistro(impressao->Data);
        abertura.SetHoraRegistro(impressao->Hora);
    }
    // The opening prints the day's X reading before the opening's supply:
    // the reading has its own line in the log, as every document of the
    // tape does, before the opening's.
    const uint32_t impressos = abertura.GetNumeroCOO() - static_cast<uint32_t>(cooAntes);
    if (abertura.GetNumeroCOO() > cooAntes && impressos >= 2) {
        CQHDadosControleEmissorECF leitura;
        leitura.Copiar(&abertura);
        leitura.SetNumeroCOO(static_cast<uint32_t>(cooAntes) + 1);
        // Each document after the reading took a non-fiscal number too.
        if (abertura.GetNumeroGNF() >= impressos - 1)
            leitura.SetNumeroGNF(abertura.GetNumeroGNF() - (impressos - 1));
        if (!GravaLogOperacao(2, &leitura)) return false;
    }
    if (!GravaLogOperacao(1, &abertura)) return false;
    CQHDadosControleEmissorECF controle;
    if (!GetDadosUltimoControle(&controle)) return false;

    // The server base takes the day's initial stock; its answer decides nothing.
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    CQHDadosAtualizacaoInicialEstoque estoque;
    estoque.SetPonteiroECF(m_emissor.GetPonteiroECF());
    estoque.SetPonteiroFilial(m_emissor.GetPonteiroFilial());
    estoque.SetDataAtualizacao(controle.GetDataRegistro());
    estoque.SetHoraAtualizacao(controle.GetHoraRegistro());
    estoque.SetNumeroCOO(controle.GetNumeroCOO());
    servidor.GetConexoes()->AtualizaSaldoEstoque(&estoque);
    // The printer's identity (type, firmware and its date) goes to its record,
    // which the fiscal files read; the day is open whatever this answers.
    if (!AtualizaInformacoesEmissorECF()) GetConexoes()->GetUltimoErro()->Limpar();
    return true;
}

bool CQHAcessoECF::EmiteLMFPeriodoAnterior() {
    REG_VBDRIVER_DATA_HORA agora{};
    if (!m_conexao->DataHoraAtualImpressora(agora)) return SetErroImpressora();
    const uint32_t primeiroDia = agora.Data / 100 * 100 + 1;

    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = primeiroDia;
    filtro.DataFinal = agora.Data;
    const std::string serie = m_emissor.GetNumeroSerial();
    std::memcpy(filtro.NumeroSerial, serie.data(),
                serie.size() < sizeof filtro.NumeroSerial ? serie.size()
                                                          : sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return SetAviso(39);
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        if (lista.GetRef(i).GetTipoOperacao() == 1) return true;
    }

    uint32_t ano = primeiroDia / 10000;
    uint32_t mes = primeiroDia / 100 % 100;
    if (mes == 1) {
        mes = 12;
        --ano;
    } else {
        --mes;
    }
    CQHDataEx ultimo(primeiroDia);
    ultimo.SomaDias(-1);
    // A failed reading does not hold up the day's opening.
    ImprimirLMF(ano * 10000 + mes * 100 + 1, ultimo.GetData(), 0, false);
    return true;
}

bool CQHAcessoECF::ExecutaFechamentoDoDia(bool somenteVerificar) {
    if (!AplicaConsistenciaReducaoZ()) return false;
    if (!VerificaPapel(true)) return false;
    if (somenteVerificar) return true;
    // A Z asked again after a stop before the printer made it keeps one
    // request in the log. The log is asked, not the control record, which
    // a stop during the record's write may leave one record behind.
    unsigned long coo = 0;
    if (!m_conexao->NumeroOrdemOperacao(coo)) return SetErroImpressora();
    REG_QH_DATAS_ECF datas;
    if (!DatasEmCache(datas)) return false;
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = datas.DataMovimento.GetData();
    filtro.DataFinal = filtro.DataInicial;
    filtro.NumeroCOOInicial = static_cast<uint32_t>(coo);
    filtro.NumeroCOOFinal = static_cast<uint32_t>(coo);
    filtro.TipoOperacao = 13;
    m_emissor.GetNumeroSerial().copy(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> pedidos;
    if (GetConexoes()->BuscaLogCOO(filtro, &pedidos) < 0) return SetAviso(39);
    bool pedido = false;
    for (int i = 0; i < pedidos.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& r = pedidos.GetRef(i);
        pedido |= r.GetTipoOperacao() == 13 && r.GetNumeroCOO() == coo;
    }
    if (!pedido && !GravaLogOperacao(13)) return false;
    m_brutaUltimaZ.reset();
    if (!m_conexao->FechamentoDoDia()) {
        // The log record's own driver reads would overwrite the Z's error.
        const auto erro = static_cast<uint32_t>(m_conexao->GetCodigoUltimoErro());
        if (!GravaLogOperacao(14, nullptr, true)) return false;
        // Makers' emulators refuse the Z; their day goes on as if it were made.
        if (!EhNumeroSerieEmulador(m_emissor.GetNumeroSerial())) {
            GetConexoes()->GetUltimoErro()->Limpar();
            return SetAviso(erro);
        }
    }
    if (!GravarMapaResumo()) return false;
    return CopiaLogOperacao(15);
}

bool CQHAcessoECF::VerificaEstadoDocumento(bool fimPapel) {
    if (m_conexao->ExisteCupomFiscalAberto()) {
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(180);
    }
    return VerificaPapel(fimPapel);
}

bool CQHAcessoECF::LeituraX() {
    if (!VerificaEstadoDocumento(true)) return false;
    if (!m_conexao->LeituraX()) return SetErroImpressora();
    return GravaLogOperacao(2);
}

bool CQHAcessoECF::ImprimirLMF(unsigned long inicio, unsigned long fim, unsigned char porCRZ,
                               bool simplificada) {
    if (!VerificaEstadoDocumento(true)) return false;
    if (!m_conexao->ImprimirLMF(inicio, fim, porCRZ, simplificada)) return SetErroImpressora();
    return GravaLogOperacao(porCRZ == 1 ? 9 : 8);
}

bool CQHAcessoECF::EfetuaMovimentoCaixa(CY valor, bool suprimento) {
    if (!AplicarConsistenciasUtilizacao(true)) return false;
    bool abrir = true;
    if (!VerificaAberturaDia(abrir, nullptr)) return false;
    if (abrir) return SetAviso(46);
    if (m_conexao->ExisteCupomFiscalAberto()) return SetAviso(suprimento ? 263 : 277);
    if (!VerificaPapel(false)) return false;
    const std::string texto = GetInformacoesMD5(nullptr);
    const bool ok = suprimento ? m_conexao->EfetuaSuprimento(valor, "Dinheiro", texto)
                               : m_conexao->EfetuaSangria(valor, texto);
    if (!ok) return SetErroImpressora();
    return GravaLogOperacao(suprimento ? 3 : 4);
}

bool CQHAcessoECF::EfetuaSuprimento(CY valor) { return EfetuaMovimentoCaixa(valor, true); }

bool CQHAcessoECF::EfetuaSangria(CY valor) { return EfetuaMovimentoCaixa(valor, false); }

bool CQHAcessoECF::AbrirGaveta() {
    if (!m_emissor.GetAbreGaveta()) return true;
    return m_conexao->AcionaGaveta();
}

bool CQHAcessoECF::VerificaGavetaAberta() {
    if (!m_emissor.GetAbreGaveta()) return false;
    bool aberta = false;
    m_conexao->VerificaEstadoGaveta(aberta);
    return aberta;
}
