/*
 * Turns the stored maps of one branch and day into a printed form, and keeps the report numbers of
 * past printings. The request is filled in two passes over the printers: the first copies each map
 * and sums the day's values per rate, the second uses those sums to complete the rate columns and
 * the total line. It owns nested arrays, which a guard object frees on every way out. Printing
 * neither looks up nor records a report number: it prints the NumeroRelatorio of the control
 * record, so the lookup and the recording are separate calls for the caller to make.
 */
#include "vbnucleo/servidor/ServidorMapaResumo.h"

// The summary-map form of a branch and day: one line per printer with its
// ICMS totals and rate columns, and a total line, printed by the ERP
// library; and the report number kept per day and branch for reprints.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/ImpressaoVelmo.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using Aliquota = REG_VQQH_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V01;
using Linha = REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01;
using Pedido = REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01;

// Number of rate columns when the control record asks for none (QuantidadeAliquotas 0).
constexpr uint16_t kAliquotasPadrao = 5;

// Cuts the text to the field and adds no terminator. A shorter text leaves the rest of the field
// as it was, so the request must be zeroed beforehand, as ImprimeMapaResumo does; a text of N
// bytes or more fills the field with no zero at the end.
template <std::size_t N>
void Copia(char (&campo)[N], const std::string& texto) {
    std::memcpy(campo, texto.data(), std::min(texto.size(), N));
}

// Rates ascending, an empty column (rate 0) after every other.
bool AntesNaColuna(const Aliquota& a, const Aliquota& b) {
    // std::sort needs a strict order, so equal rates, two empty columns included, must answer
    // false both ways. With the two tests for 0 below, the rates 180000, 0, 70000 come out as
    // 70000, 180000, 0.
    if (a.Aliquota == b.Aliquota) return false;
    if (a.Aliquota == 0) return false;
    if (b.Aliquota == 0) return true;
    return a.Aliquota < b.Aliquota;
}

// Valor x (Aliquota / 100), the factor taken through a double as the ERP's
// own form does.
int64_t DebitoICMS(int64_t valor, int64_t aliquota) {
    // Both amounts are CY values, integers scaled by 10000. For 100.00 at 18 % valor is 1000000
    // and aliquota 180000: percentual becomes 18.0, fator 0.18 (stored as 1800) and the product
    // 18.00, returned as 180000. The factor keeps four decimals, so a rate counts only to its
    // second decimal. A failed conversion or an overflow gives 0, which adds nothing to the line's
    // ICMS.
    double percentual = 0;
    if (VarR8FromCy(CyDe(aliquota), &percentual) < 0) return 0;
    CY fator{};
    if (VarCyFromR8(percentual / 100.0, &fator) < 0) return 0;
    CY produto{};
    if (VarCyMul(CyDe(valor), fator, &produto) < 0) return 0;
    return produto.int64;
}

// Frees the lines and their entries of a request.
struct LiberaPedido {
    // Not owned: the request must outlive this guard and have Linhas either null or set together
    // with QuantidadeLinhas, since the destructor walks that many lines.
    Pedido* pedido;
    ~LiberaPedido() {
        if (pedido->Linhas != nullptr) {
            for (uint32_t i = 0; i < pedido->QuantidadeLinhas; ++i) {
                // Lines whose columns were not allocated yet hold a null pointer here, because the
                // line array is created zeroed; delete[] on null does nothing, so a half-filled
                // request can be freed too.
                delete[] pedido->Linhas[i].Aliquotas;
            }
        }
        delete[] pedido->Linhas;
        pedido->Linhas = nullptr;
        pedido->QuantidadeLinhas = 0;
    }
};

}  // namespace

void CServidorMapaResumo::AdicionaRestoECFs(T_Lista<CQHDadosMapaResumo>* mapas,
                                            T_Lista<CQHDadosEmissorECF>* ecfs) {
    // The count is taken before anything is appended, so the search below covers the maps that
    // were really read and not the empty ones added by this loop.
    const int comMapa = mapas->GetQuantidade();
    for (int i = 0; i < ecfs->GetQuantidade(); ++i) {
        const uint32_t ecf = ecfs->GetRef(i).GetPonteiroECF();
        bool achado = false;
        for (int m = 0; m < comMapa && !achado; ++m) {
            achado = mapas->GetRef(m).GetPonteiroECF() == ecf;
        }
        if (achado) continue;
        // Only the printer is set; CarregaDadosImpressao later reads the printer's data through it
        // and prints the line without movement.
        CQHDadosMapaResumo vazio;
        vazio.SetPonteiroECF(ecf);
        mapas->Adiciona(vazio);
    }
}

long CServidorMapaResumo::CarregaDadosImpressao(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle,
                                                REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01* pedido) {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    // Both ends are the same day. With the two limits set, GetDataFiltro has its window and does
    // not read the master's visible months.
    filtro.DataInicial = filtro.DataFinal = controle.DataMovimentacao;
    filtro.PonteiroFilial = controle.PonteiroFilial;
    T_Lista<CQHDadosMapaResumo> mapas;
    {
        _REG_QH_LISTA_MAPA_RESUMOPS lista{};
        const long r = BuscaMapaResumo(filtro, &lista);
        for (uint32_t i = 0; r >= 0 && i < lista.Quantidade; ++i) {
            CQHDadosMapaResumo mapa;
            mapa.CopiarDe(&lista.Lista[i]);
            mapas.Adiciona(mapa);
        }
        // Released before r is tested: BuscaMapaResumo can fail after the list and some line
        // arrays were allocated, and those must be freed as well. The loop above copies nothing in
        // that case.
        LiberaListaMapaResumo(&lista);
        if (r < 0) return r;
    }
    CQHBufferDados* dados = GetConexoes();
    CQHDadosFilial filial;
    if (const long r = dados->LeBufferFilial(controle.PonteiroFilial, &filial); r < 0) return r;
    _REG_QH_FILTRO_EMISSOR_ECFPS filtroECF{};
    filtroECF.PonteiroFilial = controle.PonteiroFilial;
    T_Lista<CQHDadosEmissorECF> ecfs;
    if (const long r = dados->BuscaEmissorECF(filtroECF, &ecfs, 1); r < 0) return r;
    // With three printers and two maps the third printer gets an empty line, unless the caller
    // asked for printers with a map only.
    if (mapas.GetQuantidade() < ecfs.GetQuantidade() && controle.SomenteECFsComMapa == 0) {
        AdicionaRestoECFs(&mapas, &ecfs);
    }

    const CQHDataEx dia(controle.DataMovimentacao);
    CQHDataEx hoje;
    hoje.SetDataAtual();
    pedido->NumeroRelatorio = controle.NumeroRelatorio;
    Copia(pedido->Data, dia.FormataData("/"));
    Copia(pedido->RazaoSocial, filial.GetRazaoSocial());
    const std::string ie = filial.GetInscricaoEstadual();
    // The state registration is split over two fields: 12 characters here and up to 10 more in the
    // complement. One of 14 characters gives 12 and 2; what lies beyond the 22nd is not printed.
    Copia(pedido->InscricaoEstadual, ie.substr(0, 12));
    if (ie.size() > 12) Copia(pedido->InscricaoEstadualComplemento, ie.substr(12, 10));
    Copia(pedido->Endereco,
          filial.GetEndereco() + ", " + filial.GetNumero() + " - " + filial.GetBairro());
    Copia(pedido->Cidade, filial.GetCidade());
    Copia(pedido->Estado, filial.GetEstado());
    Copia(pedido->CnpjCpf, filial.GetCnpjCpf());
    Copia(pedido->DataImpressao, "Data de impressão: " + hoje.FormataData("/"));

    const uint32_t n = controle.QuantidadeAliquotas;
    const uint32_t impressoras = static_cast<uint32_t>(mapas.GetQuantidade());
    // One line more than there are printers, the last being the total. The parentheses zero the
    // lines, which the sums with += and the guard's delete[] both depend on.
    pedido->Linhas = new (std::nothrow) Linha[impressoras + 1]();
    if (pedido->Linhas == nullptr) return E_OUTOFMEMORY;
    // Set only once the array exists, so the guard never walks lines that were not allocated.
    pedido->QuantidadeLinhas = impressoras + 1;
    const auto novasAliquotas = [&](Linha& linha) {
        linha.Aliquotas = new (std::nothrow) Aliquota[n]();
        linha.QuantidadeAliquotas = n;
        return linha.Aliquotas != nullptr;
    };

    // Ordered by rate, so the walks below meet the lowest rates first.
    std::map<int64_t, int64_t> somasDoDia;  // rate -> summed Valor
    // Columns already used in each printer's line, carried from the first pass to the second.
    std::vector<uint32_t> preenchidas(impressoras, 0);
    for (uint32_t i = 0; i < impressoras; ++i) {
        const CQHDadosMapaResumo& mapa = mapas.GetRef(static_cast<int>(i));
        CQHDadosEmissorECF ecf;
        if (const long r = dados->LeBufferEmissorECF(mapa.GetPonteiroECF(), &ecf, 0xFF); r < 0) {
            return r;
        }
        CQHDadosControleEmissorECF controleECF;
        if (const long r = dados->LeControleECF(ecf.GetNumeroSerial(), &controleECF); r < 0) {
            return r;
        }
        Linha& linha = pedido->Linhas[i];
        linha.TotalizadorCancelamentoICMS = mapa.GetTotalizadorCancelamentoICMS().int64;
        linha.TotalizadorDescontoICMS = mapa.GetTotalizadorDescontoICMS().int64;
        linha.TotalizadorAcrescimoICMS = mapa.GetTotalizadorAcrescimoICMS().int64;
        linha.VendaLiquida = mapa.GetVendaLiquida().int64;
        linha.TotalizadorIsencaoICMS = mapa.GetTotalizadorIsencaoICMS().int64;
        linha.TotalizadorNaoIncidenciaICMS = mapa.GetTotalizadorNaoIncidenciaICMS().int64;
        linha.TotalizadorSubstituicaoICMS = mapa.GetTotalizadorSubstituicaoICMS().int64;
        linha.TotalizadorGeral = mapa.GetTotalizadorGeral().int64;
        linha.NroCaixa = ecf.GetNroCaixa();
        linha.COOCupomInicial = mapa.GetCOOCupomInicial();
        linha.COOCupomFinal = mapa.GetCOOCupomFinal();
        linha.CRZ = mapa.GetCRZ();
        if (!novasAliquotas(linha)) return E_OUTOFMEMORY;
        uint32_t& k = preenchidas[i];
        // The bound on k keeps the writes inside the n columns allocated, and a total of value 0
        // takes no column. A total that finds no column left stays out of ValorICMS and of the
        // day's sums too, so the tax of a line agrees with the columns it shows.
        for (int t = 0; t < mapa.GetQuantidadeTotalizadorICMS() && k < n; ++t) {
            const CQHDadosMapaResumoTotalizador& tot = mapa.GetRefTotalizadorICMS(t);
            const int64_t valor = tot.GetValor().int64;
            if (valor == 0) continue;
            const int64_t aliquota = tot.GetAliquota().int64;
            linha.Aliquotas[k].Aliquota = aliquota;
            linha.Aliquotas[k].Valor = valor;
            ++k;
            // The tax is worked out and rounded for each total, then added up, not computed from a
            // sum.
            linha.ValorICMS += DebitoICMS(valor, aliquota);
            somasDoDia[aliquota] += valor;
        }
    }

    Linha& total = pedido->Linhas[impressoras];
    // A second pass is needed because the rates of the day are known only after the last printer.
    // If one printer has 7 % and 18 % and another only 12 %, with five columns both lines end as
    // 7, 12, 18 and two empty ones, the added rates having value 0.
    for (uint32_t i = 0; i < impressoras; ++i) {
        Linha& linha = pedido->Linhas[i];
        uint32_t& k = preenchidas[i];
        for (const auto& [aliquota, soma] : somasDoDia) {
            if (k >= n) break;
            // Looks only at the k columns in use; the rest are still zero and are filled from k
            // on.
            const bool tem = std::any_of(linha.Aliquotas, linha.Aliquotas + k,
                                         [&](const Aliquota& a) { return a.Aliquota == aliquota; });
            if (!tem) linha.Aliquotas[k++].Aliquota = aliquota;
        }
        // Sorts all n entries, so that the unused ones go to the end and the added rates fall
        // between the line's own.
        std::sort(linha.Aliquotas, linha.Aliquotas + n, AntesNaColuna);
        // Only the ICMS amounts and VendaLiquida are summed; TotalizadorGeral, NroCaixa, CRZ and
        // the COO numbers of the total line stay 0.
        total.TotalizadorCancelamentoICMS += linha.TotalizadorCancelamentoICMS;
        total.TotalizadorDescontoICMS += linha.TotalizadorDescontoICMS;
        total.TotalizadorAcrescimoICMS += linha.TotalizadorAcrescimoICMS;
        total.VendaLiquida += linha.VendaLiquida;
        total.TotalizadorIsencaoICMS += linha.TotalizadorIsencaoICMS;
        total.TotalizadorNaoIncidenciaICMS += linha.TotalizadorNaoIncidenciaICMS;
        total.TotalizadorSubstituicaoICMS += linha.TotalizadorSubstituicaoICMS;
        total.ValorICMS += linha.ValorICMS;
    }
    if (!novasAliquotas(total)) return E_OUTOFMEMORY;
    uint32_t k = 0;
    for (const auto& [aliquota, soma] : somasDoDia) {
        if (k >= n) break;
        total.Aliquotas[k].Aliquota = aliquota;
        total.Aliquotas[k].Valor = soma;
        ++k;
    }
    // The map delivers ascending rates, but a rate of 0 would come first; the sort moves it behind
    // the others, as in the printers' lines.
    std::sort(total.Aliquotas, total.Aliquotas + n, AntesNaColuna);
    return 0;
}

long CServidorMapaResumo::ImprimeMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle,
                                            std::string* resposta) {
    // Cleared first, so that a call that fails leaves an empty answer and not the text of an
    // earlier one.
    if (resposta != nullptr) resposta->clear();
    if (controle.PonteiroFilial == 0) return E_FAIL;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // controle is a copy, so the default does not reach the caller's record. It must be set before
    // the load, which sizes the column arrays by it.
    if (controle.QuantidadeAliquotas == 0) controle.QuantidadeAliquotas = kAliquotasPadrao;
    Pedido pedido;
    std::memset(&pedido, 0, sizeof pedido);
    // Must come after the zeroing, which makes Linhas null, and before the load, so that a load
    // that fails halfway is freed as well.
    LiberaPedido libera{&pedido};
    const long carregado = CarregaDadosImpressao(controle, &pedido);
    if (carregado < 0) return carregado;
    std::unique_ptr<IImpressaoVelmo> velmo = CriaImpressaoVelmo();
    if (!velmo) return QH_E_IMPRESSAO_SEM_BIBLIOTECA;
    CQHDadosErro erro;
    if (!velmo->Inicializa(GetDadosInicializa(), &erro)) {
        // The library's own code is passed on only when it is negative; otherwise a fixed error is
        // returned, so a failed call cannot look like success.
        return erro.GetHr() < 0 ? erro.GetHr() : QH_E_IMPRESSAO_SEM_BIBLIOTECA;
    }
    std::string texto;
    if (!velmo->ImprimeMapaResumo(&pedido, &texto, &erro)) {
        return erro.GetHr() < 0 ? erro.GetHr() : E_FAIL;
    }
    if (resposta != nullptr) *resposta = texto;
    return carregado;
}

long CServidorMapaResumo::BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // A form is always of one day.
    if (controle == nullptr || controle->DataMovimentacao == 0) return E_INVALIDARG;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // A day never printed has no number yet: the search makes no files.
    const auto dia = static_cast<int32_t>(controle->DataMovimentacao);
    // Answers success with NumeroRelatorio untouched, so the caller must set that field beforehand
    // to a value it can recognise as no number.
    if (buffer.ExisteArquivo(0x8, dia, true) == 0) return 0;
    if (const long r = buffer.AbrirPeriodo(dia, 'L', true); r < 0) return r;
    const int64_t quantidade = buffer.ArqMapaResumoImpressao.GetQuantidadeRegistros();
    // Records are numbered from 1, so the last one is quantidade itself.
    for (int64_t p = 1; p <= quantidade; ++p) {
        REG_QH_MAPA_RESUMO_IMPRESSAO reg;
        if (const int e = buffer.ArqMapaResumoImpressao.LeRegistro(p, &reg); e != 0) {
            return StatusArquivo(e);
        }
        // Stops at the first record of the branch. With records (branch 2, number 10), (branch 5,
        // number 11) and (branch 5, number 12), branch 5 receives 11, so later printings do not
        // change the number found.
        if (reg.PonteiroFilial == controle->PonteiroFilial) {
            controle->NumeroRelatorio = reg.NumeroRelatorio;
            break;
        }
    }
    return 0;
}

long CServidorMapaResumo::GravaImpressaoMapaResumo(
    const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (controle == nullptr) return E_INVALIDARG;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // The append is a read-modify-write of the file's length: the map lock
    // keeps two printings of one day from writing the same record.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MAPA_RESUMO); r < 0) {
        return r;
    }
    if (const long r =
            buffer.AbrirPeriodo(static_cast<int32_t>(controle->DataMovimentacao), 'G', true);
        r < 0) {
        return r;
    }
    // Each call appends a record without looking for an earlier one of the branch;
    // BuscaNumeroRelatorioMap relies on the file order to find the first.
    REG_QH_MAPA_RESUMO_IMPRESSAO reg{};
    reg.PonteiroFilial = controle->PonteiroFilial;
    reg.NumeroRelatorio = controle->NumeroRelatorio;
    int64_t indice = 0;
    if (const int e = buffer.ArqMapaResumoImpressao.GravaRegistro(&reg, &indice); e != 0) {
        return StatusArquivo(e);
    }
    // Closed while the mark is still held, so that the next printing to take the lock finds this
    // record already in the file. A failed close is reported as an error.
    if (const long r = buffer.Fechar(); r < 0) return r;
    marca.LiberaMarca();
    return 0;
}
