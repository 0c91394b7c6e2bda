#include "vbtelas/venda/QHRecuperacaoDiaFiscal.h"

#include <cstdio>
#include <cstring>

#include "plataforma/Apresentador.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/ecf/QHControlePathECF.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

constexpr unsigned short kPedidoReducaoZ = 13;
constexpr unsigned short kFimReducaoZ = 15;
constexpr unsigned short kMapaGravado = 17;
constexpr unsigned short kGravandoMapa = 18;
constexpr unsigned short kAbertura = 1;
constexpr unsigned short kLeituraX = 2;
constexpr unsigned char kSuprimentoAbertura = 4;

std::string Data(uint32_t d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04u", d % 100, d / 100 % 100, d / 10000);
    return texto;
}

std::string Valor(CY v) {
    char texto[32];
    const int64_t centavos = v.int64 / 100;
    std::snprintf(texto, sizeof texto, "%lld,%02lld", static_cast<long long>(centavos / 100),
                  static_cast<long long>(centavos % 100));
    return texto;
}

// What the printer received in cash today: at the opening, its supply.
bool DinheiroDoDia(CQHConexaoImpressora& driver, CY& valor) {
    valor = CY{};
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO formas{};
    if (!driver.VerificarFormasPagamentoMFD(formas)) return false;
    bool achou = false;
    for (uint32_t i = 0; i < formas.Quantidade; ++i) {
        const auto& f = formas.Lista[i];
        if (strncmp(f.Nome, "Dinheiro", sizeof f.Nome) == 0) {
            valor = f.ValorAcumulado;
            achou = true;
            break;
        }
    }
    delete[] formas.Lista;
    return achou;
}

// The date and time the printer's memory gives a document other than a
// coupon: its record of the day's tape in the Ato COTEPE layout (an E16
// line per document: the prefix, then COO, GNF, GRG, CDC, CRZ, kind, date
// and time). False when the printer cannot give the file or the document.
bool HoraDoDocumento(CQHConexaoImpressora& driver, uint32_t data, uint32_t coo,
                     REG_VBDRIVER_DATA_HORA& hora) {
    constexpr size_t kCOO = 46, kData = kCOO + 9 + 6 + 6 + 4 + 6 + 2, kFim = kData + 8 + 6;
    std::string arquivo, conteudo;
    if (!driver.GerarArquivoMFDCotepe(CQHControlePathECF(""), arquivo, data, data, 0) ||
        !sistemaarquivos::LeArquivoInteiro(arquivo, &conteudo, 64u << 20)) {
        return false;
    }
    auto numero = [](const std::string& linha, size_t de, size_t n, uint32_t& valor) {
        valor = 0;
        for (size_t i = de; i < de + n; ++i) {
            if (linha[i] < '0' || linha[i] > '9') return false;
            valor = valor * 10 + static_cast<uint32_t>(linha[i] - '0');
        }
        return true;
    };
    size_t inicio = 0;
    while (inicio < conteudo.size()) {
        size_t fim = conteudo.find('\n', inicio);
        if (fim == std::string::npos) fim = conteudo.size();
        const std::string linha = conteudo.substr(inicio, fim - inicio);
        inicio = fim + 1;
        uint32_t numeroCOO = 0, d = 0, h = 0;
        if (linha.size() < kFim || linha.compare(0, 3, "E16") != 0 ||
            !numero(linha, kCOO, 9, numeroCOO) || numeroCOO != coo || !numero(linha, kData, 8, d) ||
            !numero(linha, kData + 8, 6, h) || d == 0) {
            continue;
        }
        hora.Data = d;
        hora.Hora = h;
        return true;
    }
    return false;
}

}  // namespace

bool CQHRecuperacaoDiaFiscal::Conectado() {
    CQHAcessoECF* acesso = m_motor.GetAcessoECF();
    return m_motor.GetConectadoEquipamentoECF() && acesso && acesso->GetAcessoInicializado() &&
           acesso->GetConexaoImpressora();
}

bool CQHRecuperacaoDiaFiscal::Executa() {
    if (!Conectado()) return true;
    const bool ok = CompletaFechamento() && CompletaAbertura();
    InformaOperador();
    return ok;
}

bool CQHRecuperacaoDiaFiscal::ExecutaAntesDaAbertura() {
    if (!Conectado()) return true;
    const bool ok = CompletaFechamento();
    InformaOperador();
    return ok;
}

bool CQHRecuperacaoDiaFiscal::LogDoDia(uint32_t data, T_Lista<CQHDadosControleEmissorECF>& lista) {
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = data;
    filtro.DataFinal = data;
    filtro.OrdemCronologica = 1;
    const std::string serie = m_motor.GetAcessoECF()->GetDadosEmissorECF()->GetNumeroSerial();
    serie.copy(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
    if (m_motor.GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return m_motor.SetAviso(39);
    return true;
}

bool CQHRecuperacaoDiaFiscal::CompletaFechamento() {
    CQHAcessoECF& acesso = *m_motor.GetAcessoECF();
    CQHConexaoImpressora& driver = *acesso.GetConexaoImpressora();
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z;
    std::memset(&z, 0, sizeof z);
    // A printer that cannot tell its last Z has nothing to compare.
    if (!driver.DadosUltimaReducaoZ(z) || z.CRZ == 0 || z.DataMovimento == 0) return true;
    // Only the closing of the till's last day: once the next day is in the
    // log, the map and the file of the day before are the closing's own.
    CQHDadosControleEmissorECF ultimo;
    if (!acesso.GetDadosUltimoControle(&ultimo)) return false;
    if (ultimo.GetDataMovimentacao() != z.DataMovimento) return true;
    T_Lista<CQHDadosControleEmissorECF> log;
    if (!LogDoDia(z.DataMovimento, log)) return false;
    bool pedido = false, gravando = false, gravado = false, fim = false;
    // The log's own last record of the Z: a stop between a log record and
    // the control record leaves the latter one behind, so the copies take
    // this one until the repair wrote a record of its own.
    CQHDadosControleEmissorECF doZ;
    const CQHDadosControleEmissorECF* base = nullptr;
    for (int i = 0; i < log.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& r = log.GetRef(i);
        const unsigned short tipo = r.GetTipoOperacao();
        if (tipo == kPedidoReducaoZ) pedido = true;
        // The closing's records after the Z carry the Z's own COO.
        if (r.GetNumeroCOO() != z.COO) continue;
        gravando |= tipo == kGravandoMapa;
        gravado |= tipo == kMapaGravado;
        fim |= tipo == kFimReducaoZ;
        if (tipo == kGravandoMapa || tipo == kMapaGravado) {
            doZ.Copiar(&r);
            base = &doZ;
        }
    }
    auto copia = [&](unsigned short operacao) {
        if (!base) return acesso.CopiaLogOperacao(operacao);
        CQHDadosControleEmissorECF registro;
        registro.Copiar(base);
        return acesso.GravaLogOperacao(operacao, &registro, false);
    };
    // A Z this till did not ask for (another program's, an earlier till's)
    // is not its closing.
    if (!pedido) return true;

    const uint32_t ecf = acesso.GetDadosEmissorECF()->GetPonteiroECF();
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.PonteiroECF = ecf;
    filtro.DataInicial = z.DataMovimento;
    filtro.DataFinal = z.DataMovimento;
    T_Lista<CQHDadosMapaResumo> mapas;
    if (m_motor.GetConexoes()->BuscaMapaResumo(filtro, &mapas) < 0) return m_motor.SetAviso(181);
    bool mapa = false;
    for (int i = 0; i < mapas.GetQuantidade(); ++i) {
        if (mapas.GetRef(i).GetPonteiroECF() == ecf && mapas.GetRef(i).GetCRZ() == z.CRZ) {
            mapa = true;
        }
    }
    if (!mapa) {
        if (!gravando) {
            // The closing's records carry the time the printer printed the
            // Z; the map's copies below take this record's.
            CQHDadosControleEmissorECF registro;
            if (!acesso.MontaLogOperacao(&registro, true)) return false;
            REG_VBDRIVER_DATA_HORA horaZ{};
            if (driver.DataHoraUltimaReducaoZ(horaZ) && horaZ.Data != 0) {
                registro.SetDataRegistro(horaZ.Data);
                registro.SetHoraRegistro(horaZ.Hora);
            }
            if (!acesso.GravaLogOperacao(kGravandoMapa, &registro, false)) return false;
            base = nullptr;
        }
        if (!acesso.ArmazenaMapaResumo(base)) return false;
        base = nullptr;
        m_feito.push_back("O mapa resumo da redução Z " + std::to_string(z.CRZ) + " (movimento de " +
                          Data(z.DataMovimento) +
                          ") não foi gravado no fechamento: foi gerado agora com os dados da "
                          "redução Z da impressora.");
    } else if (!gravado) {
        if (!copia(kMapaGravado)) return false;
        base = nullptr;
    }
    if (!fim && !copia(kFimReducaoZ)) return false;
    if (mapa && (!gravado || !fim)) {
        m_feito.push_back("O fechamento do dia " + Data(z.DataMovimento) +
                          " foi interrompido: o registro da redução Z foi completado.");
    }

    // The day's PAF registers file, until the next day opens.
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (driver.FlagsFiscais(status) && !status.DiaAberto &&
        !m_motor.ExisteArquivoRegistrosPAF(ecf, z.DataMovimento)) {
        m_feito.push_back("O arquivo de registros do PAF do dia " + Data(z.DataMovimento) +
                          " não foi gerado no fechamento: será gerado agora.");
        InformaOperador();
        m_motor.GerarArquivoRegistrosPAF(ecf, z.DataMovimento);
    }
    return true;
}

bool CQHRecuperacaoDiaFiscal::CompletaAbertura() {
    CQHAcessoECF& acesso = *m_motor.GetAcessoECF();
    CQHConexaoImpressora& driver = *acesso.GetConexaoImpressora();
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    REG_VBDRIVER_DATA_HORA movimento{};
    if (!driver.FlagsFiscais(status) || !status.DiaAberto) return true;
    if (!driver.DataUltimoMovimento(movimento) || movimento.Data == 0) return true;
    T_Lista<CQHDadosControleEmissorECF> log;
    if (!LogDoDia(movimento.Data, log)) return false;
    unsigned long coo = 0;
    CY dinheiro{};
    if (!driver.NumeroOrdemOperacao(coo) || !DinheiroDoDia(driver, dinheiro)) return true;

    uint32_t cooAbertura = 0;
    bool leitura = false;
    // The opening printed its X reading, then its supply when there was one.
    unsigned long impressos = dinheiro.int64 > 0 ? 2 : 1;
    for (int i = 0; i < log.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& r = log.GetRef(i);
        if (r.GetTipoOperacao() == kAbertura) cooAbertura = r.GetNumeroCOO();
        if (r.GetTipoOperacao() == kLeituraX && r.GetNumeroCOO() + impressos == coo + 1) {
            leitura = true;
        }
    }
    if (cooAbertura == 0) {
        // Nothing else prints while the log lacks the opening: the till
        // refuses every other step of the day until then.
        if (coo < impressos) return true;
        if (leitura) impressos = 1;
        // The records take the time the printer printed the opening's first
        // document; a printer that cannot give it leaves its clock's now.
        REG_VBDRIVER_DATA_HORA impressao{};
        const bool hora = HoraDoDocumento(driver, movimento.Data,
                                          static_cast<uint32_t>(coo - impressos + 1), impressao);
        if (!acesso.ConcluiAberturaDoDia(coo - impressos, hora ? &impressao : nullptr)) {
            return false;
        }
        cooAbertura = static_cast<uint32_t>(coo);
        m_feito.push_back("A abertura do dia " + Data(movimento.Data) +
                          " foi feita na impressora e não registrada no caixa: foi registrada "
                          "agora.");
    }
    // The supply's movement can be told from the printer only while
    // nothing was printed after the opening.
    if (cooAbertura != coo) return true;
    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro{};
    filtro.DataInicial = movimento.Data;
    filtro.DataFinal = movimento.Data;
    filtro.PonteiroECF = acesso.GetDadosEmissorECF()->GetPonteiroECF();
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    if (m_motor.GetConexoes()->BuscaListaMovimentoCaixa(filtro, &movimentos) < 0) {
        return m_motor.SetAviso(38);
    }
    // An opening without a supply has nothing to add to the till's cash.
    if (dinheiro.int64 == 0) return true;
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        if (movimentos.GetRef(i).GetTipo() == kSuprimentoAbertura) return true;
    }
    if (!m_motor.AcumulaMovimentoCaixa(dinheiro, kSuprimentoAbertura)) return false;
    m_feito.push_back("O suprimento da abertura do dia (R$ " + Valor(dinheiro) +
                      ") foi lançado no caixa.");
    return true;
}

void CQHRecuperacaoDiaFiscal::InformaOperador() {
    if (m_feito.empty()) return;
    std::string texto;
    for (const auto& f : m_feito) texto += (texto.empty() ? "" : "\n\n") + f;
    m_feito.clear();
    CaixaMensagem caixa{0, texto, GetTituloMensagens(), MB_OK | MB_ICONINFORMATION};
    caixa.dono = m_motor.GetWndAtual();
    Apresentador::Atual().Mostra(caixa);
}
