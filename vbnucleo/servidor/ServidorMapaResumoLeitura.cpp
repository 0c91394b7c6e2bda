/*
 * Finds and loads maps in two steps joined by composite keys. A search first settles the window of
 * days, then walks the header file of each day, tests every record against the filter and keeps
 * the key, made of day and record position, of those that pass. The reading step splits each key
 * again, opens that day and loads the header with the lines the flags ask for. Each public call
 * sets up its own file buffer and hands it to the private methods, which leave it open on the last
 * day they visited. A failure stops the work at once, and what was allocated until then stays in
 * the result for the receiver to free.
 */
#include "vbnucleo/servidor/ServidorMapaResumo.h"

// Reading and search of summary maps: the day window from the filter and the
// master's visible months, the filter, and the read of maps by key with
// their totaliser and counter lines.

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Of two dates where 0 means none: both, the later (or earlier); one, that one.
uint32_t Combina(uint32_t a, uint32_t b, bool maior) {
    // For a start the later date is the tighter limit, for an end the earlier one: 20240105 and
    // 20240110 give 20240110 as start and 20240105 as end. Two zeros give 0, which GetDataFiltro
    // takes as an open side.
    if (a != 0 && b != 0) return maior ? std::max(a, b) : std::min(a, b);
    return a != 0 ? a : b;
}

}  // namespace

// Each side is settled on its own, so a filter with only a start still takes its end from the
// master. The tree-view dates act only through this window: VerificaFiltroMapaResumo does not test
// them again.
long CServidorMapaResumo::GetDataFiltro(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                                        uint32_t* inicio, uint32_t* fim) {
    *inicio = Combina(filtro.DataInicial, filtro.DataTreeViewInicial, true);
    *fim = Combina(filtro.DataFinal, filtro.DataTreeViewFinal, false);
    // With both sides given the master is not read, so its read errors cannot fail such a search.
    if (*inicio != 0 && *fim != 0) return 0;
    CQHDadosMestre mestre;
    if (const long r = GetConexoes()->LeMestre(&mestre); r < 0) return r;
    if (*inicio == 0) {
        // The master keeps year and month; 202403 becomes 20240301, the first day of that month.
        const uint32_t mes = mestre.GetDataVisualizacaoInicial();
        *inicio = mes != 0 ? mes * 100 + 1 : dias_movimento::kPrimeiroDia;
    }
    if (*fim == 0) {
        // The last day of the month is found as the day before the first of the next month, which
        // needs no table of month lengths. 202402 gives 202403, then 20240301 and one day back;
        // 202412 passes into the next year as 202501, then 20250101, and ends at 20241231.
        const uint32_t mes = mestre.GetDataVisualizacaoFinal();
        // Without a month every day file that exists, whatever today is.
        *fim = mes != 0 ? dias_movimento::DiaAnterior(
                              (mes % 100 >= 12 ? (mes / 100 + 1) * 100 + 1 : mes + 1) * 100 + 1)
                        : dias_movimento::kUltimoDia;
    }
    return 0;
}

// Every criterion left at 0 sets no limit, and those that are set must all hold. The branch test
// comes first and does not depend on the filter: a map whose branch ExisteFilial refuses is not
// found by any search.
bool CServidorMapaResumo::VerificaFiltroMapaResumo(const REG_QH_MAPA_RESUMO& reg, uint64_t chave,
                                                   const _REG_QH_FILTRO_MAPA_RESUMOPS& f) const {
    if (!ExisteFilial(reg.PonteiroFilial)) return false;
    if (f.ChaveInicial != 0 && chave < f.ChaveInicial) return false;
    if (f.ChaveFinal != 0 && chave > f.ChaveFinal) return false;
    if (f.PonteiroFilial != 0 && f.PonteiroFilial != reg.PonteiroFilial) return false;
    if (f.PonteiroECF != 0 && f.PonteiroECF != reg.PonteiroECF) return false;
    if (f.DataInicial != 0 && reg.DataMovimentacao < f.DataInicial) return false;
    if (f.DataFinal != 0 && reg.DataMovimentacao > f.DataFinal) return false;
    // The bits add up as conditions: with 0x03 a map passes only while both IntegradoBaseCentral
    // and IntegradoFiscal are 0; one already taken by either of the two is left out.
    const uint32_t p = f.IntegracaoPendente;
    if ((p & kPendenteBaseCentral) != 0 && reg.IntegradoBaseCentral != 0) return false;
    if ((p & kPendenteFiscal) != 0 && reg.IntegradoFiscal != 0) return false;
    if ((p & kPendenteContabil) != 0 && reg.IntegradoContabil != 0) return false;
    if ((p & kPendenteFinanceiro) != 0 && reg.IntegradoFinanceiro != 0) return false;
    if ((p & kPendenteEstoque) != 0 && reg.IntegradoEstoque != 0) return false;
    return true;
}

long CServidorMapaResumo::BuscaPonteirosGeral(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                                              std::vector<uint64_t>* chaves,
                                              CQHArqBufferMapaResumo* buffer) {
    chaves->clear();
    uint32_t inicio = 0, fim = 0;
    if (const long r = GetDataFiltro(filtro, &inicio, &fim); r < 0) return r;
    for (const uint32_t dia : dias_movimento::DiasComArquivo(
             buffer->Arquivos.GetArqMapaResumo(buffer->Replicado, false), inicio, fim)) {
        // A day without its file is passed over and does not end the search with an error.
        if (buffer->ExisteArquivo(0x01, static_cast<int32_t>(dia), true) == 0) continue;
        if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'L', true); r < 0) {
            return r;
        }
        const int64_t quantidade = buffer->ArqMapaResumo.GetQuantidadeRegistros();
        // Positions start at 1 and become part of the key, so the loop must count as the file
        // does. A read error ends the whole search; the keys gathered so far remain in the vector,
        // but both callers return before using them.
        for (int64_t p = 1; p <= quantidade; ++p) {
            REG_QH_MAPA_RESUMO reg;
            if (const int e = buffer->ArqMapaResumo.LeRegistro(p, &reg); e != 0) {
                return StatusArquivo(e);
            }
            // Built from the same day and position that LePonteirosGeral takes out of the key
            // again to find the record.
            const uint64_t chave = ChaveMapa(dia, static_cast<uint32_t>(p));
            if (VerificaFiltroMapaResumo(reg, chave, filtro)) chaves->push_back(chave);
        }
    }
    return 0;
}

long CServidorMapaResumo::BuscaPonteiros(_REG_QH_FILTRO_MAPA_RESUMOPS filtro,
                                         _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves) {
    if (chaves == nullptr) return E_INVALIDARG;
    // Emptied before the first check that can fail, so the receiver may free the list whatever the
    // answer is.
    std::memset(chaves, 0, sizeof *chaves);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> achadas;
    if (const long r = BuscaPonteirosGeral(filtro, &achadas, &buffer); r < 0) return r;
    // Finding nothing is a success with an empty list, and nothing is allocated.
    if (achadas.empty()) return 0;
    if (const long r = AlocaLista(chaves, static_cast<uint32_t>(achadas.size())); r < 0) return r;
    // The keys move from the local vector to the array the receiver will free; they keep the order
    // of the walk, by day as DiasComArquivo lists them and by position within a day.
    std::memcpy(chaves->Lista, achadas.data(), achadas.size() * sizeof(uint64_t));
    return 0;
}

long CServidorMapaResumo::BuscaMapaResumo(_REG_QH_FILTRO_MAPA_RESUMOPS filtro,
                                          _REG_QH_LISTA_MAPA_RESUMOPS* lista) {
    if (lista == nullptr) return E_INVALIDARG;
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> chaves;
    if (const long r = BuscaPonteirosGeral(filtro, &chaves, &buffer); r < 0) return r;
    if (chaves.empty()) return 0;
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(chaves.size())); r < 0) return r;
    // If this fails midway the list remains allocated, with the maps read so far and their lines.
    // The caller has to free it on an error too, as CarregaDadosImpressao does.
    return LePonteirosGeral(lista->Quantidade, chaves.data(), lista->Lista, kLeTudo, &buffer);
}

long CServidorMapaResumo::LePonteiros(uint32_t quantidade, const uint64_t* chaves,
                                      _REG_QH_MAPA_RESUMOPS* mapas, uint16_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // Tested before the pointers, so a request for no maps succeeds even with null arrays.
    if (quantidade == 0) return 0;
    if (chaves == nullptr || mapas == nullptr) return E_INVALIDARG;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    return LePonteirosGeral(quantidade, chaves, mapas, flags, &buffer);
}

// mapas[i] always answers chaves[i], in whatever order the keys come and also when one is
// repeated. An error at one key leaves the earlier maps complete and the later elements untouched.
long CServidorMapaResumo::LePonteirosGeral(uint32_t quantidade, const uint64_t* chaves,
                                           _REG_QH_MAPA_RESUMOPS* mapas, uint16_t flags,
                                           CQHArqBufferMapaResumo* buffer) const {
    for (uint32_t i = 0; i < quantidade; ++i) {
        const uint64_t chave = chaves[i];
        const uint32_t dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        const int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        // The day is opened per key because the keys may belong to different days; the line files
        // read below are those of the day opened here.
        if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'L', true); r < 0) {
            return r;
        }
        REG_QH_MAPA_RESUMO reg;
        if (const int e = buffer->ArqMapaResumo.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        _REG_QH_MAPA_RESUMOPS& mapa = mapas[i];
        // Overwrites the element without freeing anything, so it must not still own line arrays
        // from an earlier read.
        std::memset(&mapa, 0, sizeof mapa);
        RegToPs(reg, &mapa);
        mapa.ChaveCompostaMapaResumo = chave;
        if ((flags & kLeTotalizadores) != 0) {
            // One table row for each of the three lists, which share the totaliser file. The
            // header gives the first record and the count of each run: primeira 41 with quantidade
            // 3 means records 41, 42 and 43.
            struct Corrida {
                uint32_t primeira;
                uint16_t quantidade;
                _REG_QH_MAPA_RESUMO_TOTALIZADORPS** lista;
                uint16_t* contagem;
            } corridas[] = {
                {reg.PonteiroTotalizadorICMS, reg.QuantidadeTotalizadorICMS,
                 &mapa.ListaTotalizadorICMS, &mapa.QuantidadeTotalizadorICMS},
                {reg.PonteiroTotalizadorISSQN, reg.QuantidadeTotalizadorISSQN,
                 &mapa.ListaTotalizadorISSQN, &mapa.QuantidadeTotalizadorISSQN},
                {reg.PonteiroTotalizadorNF, reg.QuantidadeTotalizadorNF, &mapa.ListaTotalizadorNF,
                 &mapa.QuantidadeTotalizadorNF},
            };
            for (const Corrida& c : corridas) {
                // Records count from 1, so a first record of 0 means no lines, just like a count
                // of 0; the list is then skipped without an error.
                if (c.quantidade == 0 || c.primeira == 0) continue;
                auto* linhas = new (std::nothrow) _REG_QH_MAPA_RESUMO_TOTALIZADORPS[c.quantidade]();
                if (linhas == nullptr) return E_OUTOFMEMORY;
                *c.lista = linhas;
                *c.contagem = c.quantidade;
                // The array and its count are already in the map when the first record is read, so
                // after a read error the receiver still reaches the array and can free it.
                for (uint16_t k = 0; k < c.quantidade; ++k) {
                    REG_QH_MAPA_RESUMO_TOTALIZADOR disco;
                    // Widened to 64 bits before k is added, so the sum cannot wrap around at the
                    // top of the 32-bit range.
                    if (const int e = buffer->ArqMapaResumoTotalizador.LeRegistro(
                            int64_t{c.primeira} + k, &disco);
                        e != 0) {
                        return StatusArquivo(e);
                    }
                    linhas[k].Valor = disco.Valor;
                    linhas[k].Aliquota = disco.Aliquota;
                    linhas[k].Sequencia = disco.Sequencia;
                    linhas[k].Tipo = disco.Tipo;
                    // Copies the whole disk field, whatever it holds, so Descricao of the
                    // interface record must not be smaller than that of the disk record.
                    std::memcpy(linhas[k].Descricao, disco.Descricao, sizeof disco.Descricao);
                }
            }
        }
        // The counters form a single run in a file of their own, described by the header in the
        // same way: both the count and the first record must be non-zero.
        if ((flags & kLeContadores) != 0 && reg.QuantidadeContador != 0 &&
            reg.PonteiroContador != 0) {
            auto* linhas =
                new (std::nothrow) _REG_QH_MAPA_RESUMO_CONTADORPS[reg.QuantidadeContador]();
            if (linhas == nullptr) return E_OUTOFMEMORY;
            // Attached before the reads for the same reason as the totaliser lines: an error below
            // must not lose the array.
            mapa.ListaContador = linhas;
            mapa.QuantidadeContador = reg.QuantidadeContador;
            for (uint16_t k = 0; k < reg.QuantidadeContador; ++k) {
                REG_QH_MAPA_RESUMO_CONTADOR disco;
                if (const int e = buffer->ArqMapaResumoContador.LeRegistro(
                        int64_t{reg.PonteiroContador} + k, &disco);
                    e != 0) {
                    return StatusArquivo(e);
                }
                linhas[k].Valor = disco.Valor;
                linhas[k].Tipo = disco.Tipo;
            }
        }
    }
    return 0;
}
