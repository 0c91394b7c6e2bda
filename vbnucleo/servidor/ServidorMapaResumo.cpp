/*
 * Writes summary maps into files kept per day and addresses each map by a composite key made of
 * its day and record position. Grava and GravaLista both store through GravaGeral, which appends
 * the totalizer and counter rows first and writes the header pointing at them last. On a base that
 * is not local, the stored keys then go to EfetuaIntegracao, which offers them to the ERP.
 * SetIntegracaoBaseServidor and AtualizaStatusIntegracao only rewrite headers that already exist.
 * The writers share one order: check the start, initialise the buffer, create the mark, touch the
 * records, close the buffer.
 */
#include "vbnucleo/servidor/ServidorMapaResumo.h"

// Storage of summary maps: one map, the upload of a till's list, the marks
// of what reached the central base and of what the ERP took.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Index 0 asks for a new record, and the file returns the position it chose through indice. That
// position is narrowed to 32 bits, the width the headers store. *posicao is left alone on failure.
template <class R>
long Anexa(CQHArqEx& arquivo, const R* registro, uint32_t* posicao) {
    int64_t indice = 0;
    if (const int e = arquivo.GravaRegistro(registro, &indice); e != 0) return StatusArquivo(e);
    *posicao = static_cast<uint32_t>(indice);
    return 0;
}

}  // namespace

CServidorMapaResumo::~CServidorMapaResumo() { Finaliza(); }

// Day 0 with position 0 gives key 0, which GravaGeral and GravaLista read as "no stored map".
// Otherwise GetPeriodo and GetPosicao recover the day and the position from the key.
uint64_t CServidorMapaResumo::ChaveMapa(uint32_t dia, uint32_t posicao) {
    if (dia == 0 && posicao == 0) return 0;
    return CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, kModuloMapaResumo, dia, posicao);
}

// No generic function is offered: the answer is E_NOTIMPL for every request, and the output
// pointer is not written.
long CServidorMapaResumo::FuncaoGenerica(uint32_t /*funcao*/, _REG_QH_FUNCAO_GENERICAPS /*entrada*/,
                                         _REG_QH_FUNCAO_GENERICAPS** /*saida*/) {
    return E_NOTIMPL;
}

// Fills a disk header from the caller's structure. The positions and counts of the four row lists
// stay 0 here; GravaGeral sets them once the rows are written.
void CServidorMapaResumo::PsToReg(const _REG_QH_MAPA_RESUMOPS& ps, REG_QH_MAPA_RESUMO* reg) const {
    // The MD5 is taken over the whole record, so bytes that no assignment below reaches must have
    // a fixed value too.
    std::memset(reg, 0, sizeof *reg);
    reg->VendaBruta = ps.VendaBruta;
    reg->VendaLiquida = ps.VendaLiquida;
    reg->TotalizadorGeral = ps.TotalizadorGeral;
    reg->TotalizadorIsencaoICMS = ps.TotalizadorIsencaoICMS;
    reg->TotalizadorIsencaoISSQN = ps.TotalizadorIsencaoISSQN;
    reg->TotalizadorNaoIncidenciaICMS = ps.TotalizadorNaoIncidenciaICMS;
    reg->TotalizadorNaoIncidenciaISSQN = ps.TotalizadorNaoIncidenciaISSQN;
    reg->TotalizadorSubstituicaoICMS = ps.TotalizadorSubstituicaoICMS;
    reg->TotalizadorSubstituicaoISSQN = ps.TotalizadorSubstituicaoISSQN;
    reg->TotalizadorDescontoICMS = ps.TotalizadorDescontoICMS;
    reg->TotalizadorDescontoISSQN = ps.TotalizadorDescontoISSQN;
    reg->TotalizadorDescontoNF = ps.TotalizadorDescontoNF;
    reg->TotalizadorAcrescimoICMS = ps.TotalizadorAcrescimoICMS;
    reg->TotalizadorAcrescimoISSQN = ps.TotalizadorAcrescimoISSQN;
    reg->TotalizadorAcrescimoNF = ps.TotalizadorAcrescimoNF;
    reg->TotalizadorCancelamentoICMS = ps.TotalizadorCancelamentoICMS;
    reg->TotalizadorCancelamentoISSQN = ps.TotalizadorCancelamentoISSQN;
    reg->TotalizadorCancelamentoNF = ps.TotalizadorCancelamentoNF;
    reg->ChaveCompostaIntegracao = ps.ChaveCompostaIntegracao;
    reg->PonteiroECF = ps.PonteiroECF;
    reg->PonteiroFilial = ps.PonteiroFilial;
    reg->DataMovimentacao = ps.DataMovimentacao;
    reg->DataEmissao = ps.DataEmissao;
    reg->HoraEmissao = ps.HoraEmissao;
    reg->CRO = ps.CRO;
    reg->CRZ = ps.CRZ;
    reg->COOReducaoZ = ps.COOReducaoZ;
    // A map without a first or last coupon takes the number of the Z reduction itself:
    // COOCupomInicial 0 with COOReducaoZ 512 is stored as 512. The two ends fall back
    // independently.
    reg->COOCupomInicial = ps.COOCupomInicial != 0 ? ps.COOCupomInicial : ps.COOReducaoZ;
    reg->COOCupomFinal = ps.COOCupomFinal != 0 ? ps.COOCupomFinal : ps.COOReducaoZ;
    reg->ModoReducao = ps.ModoReducao;
    reg->Origem = ps.Origem;
    // The caller's IntegradoBaseCentral is ignored. A map written on a local base starts at 0 and
    // waits for SetIntegracaoBaseServidor; on another base it is already where it belongs, hence
    // 1.
    reg->IntegradoBaseCentral = GetBaseLocal() ? 0 : 1;
    reg->IntegradoFiscal = ps.IntegradoFiscal;
    reg->IntegradoContabil = ps.IntegradoContabil;
    reg->IntegradoFinanceiro = ps.IntegradoFinanceiro;
    reg->IntegradoEstoque = ps.IntegradoEstoque;
}

// Copies the header fields only. The row lists and their counts in ps are not touched, so the
// caller has to fill or clear them. The coupon numbers come back as stored, with the fallback of
// PsToReg already applied.
void CServidorMapaResumo::RegToPs(const REG_QH_MAPA_RESUMO& reg, _REG_QH_MAPA_RESUMOPS* ps) {
    ps->ChaveCompostaIntegracao = reg.ChaveCompostaIntegracao;
    ps->VendaBruta = reg.VendaBruta;
    ps->VendaLiquida = reg.VendaLiquida;
    ps->TotalizadorGeral = reg.TotalizadorGeral;
    ps->TotalizadorIsencaoICMS = reg.TotalizadorIsencaoICMS;
    ps->TotalizadorIsencaoISSQN = reg.TotalizadorIsencaoISSQN;
    ps->TotalizadorNaoIncidenciaICMS = reg.TotalizadorNaoIncidenciaICMS;
    ps->TotalizadorNaoIncidenciaISSQN = reg.TotalizadorNaoIncidenciaISSQN;
    ps->TotalizadorSubstituicaoICMS = reg.TotalizadorSubstituicaoICMS;
    ps->TotalizadorSubstituicaoISSQN = reg.TotalizadorSubstituicaoISSQN;
    ps->TotalizadorDescontoICMS = reg.TotalizadorDescontoICMS;
    ps->TotalizadorDescontoISSQN = reg.TotalizadorDescontoISSQN;
    ps->TotalizadorDescontoNF = reg.TotalizadorDescontoNF;
    ps->TotalizadorAcrescimoICMS = reg.TotalizadorAcrescimoICMS;
    ps->TotalizadorAcrescimoISSQN = reg.TotalizadorAcrescimoISSQN;
    ps->TotalizadorAcrescimoNF = reg.TotalizadorAcrescimoNF;
    ps->TotalizadorCancelamentoICMS = reg.TotalizadorCancelamentoICMS;
    ps->TotalizadorCancelamentoISSQN = reg.TotalizadorCancelamentoISSQN;
    ps->TotalizadorCancelamentoNF = reg.TotalizadorCancelamentoNF;
    ps->PonteiroECF = reg.PonteiroECF;
    ps->PonteiroFilial = reg.PonteiroFilial;
    ps->DataMovimentacao = reg.DataMovimentacao;
    ps->DataEmissao = reg.DataEmissao;
    ps->HoraEmissao = reg.HoraEmissao;
    ps->CRO = reg.CRO;
    ps->CRZ = reg.CRZ;
    ps->COOReducaoZ = reg.COOReducaoZ;
    ps->COOCupomInicial = reg.COOCupomInicial;
    ps->COOCupomFinal = reg.COOCupomFinal;
    ps->ModoReducao = reg.ModoReducao;
    ps->Origem = reg.Origem;
    ps->IntegradoBaseCentral = reg.IntegradoBaseCentral;
    ps->IntegradoFiscal = reg.IntegradoFiscal;
    ps->IntegradoContabil = reg.IntegradoContabil;
    ps->IntegradoFinanceiro = reg.IntegradoFinanceiro;
    ps->IntegradoEstoque = reg.IntegradoEstoque;
}

// Each header write goes through here, because the MD5 has to be computed after the last field
// change and before the record is written. *posicao works both ways: 0 adds a record and receives
// its position, another value rewrites the record there.
long CServidorMapaResumo::GravaCabecalho(REG_QH_MAPA_RESUMO* reg, int64_t* posicao,
                                         CQHArqBufferMapaResumo* buffer) {
    CQHGeradorMD5 md5;
    md5.GravaMD5Registro(sizeof *reg, reg);
    return StatusArquivo(buffer->ArqMapaResumo.GravaRegistro(reg, posicao));
}

// Appends the rows one by one and reports where the first one landed and how many were written.
// The header keeps just these two values, so the rows of a list must lie next to each other: a
// first position of 41 with 3 rows means 41, 42 and 43. The same method serves the ICMS, ISSQN and
// NF lists.
long CServidorMapaResumo::GravaTotalizadores(uint16_t quantidade,
                                             const _REG_QH_MAPA_RESUMO_TOTALIZADORPS* linhas,
                                             uint32_t* primeira, uint16_t* escritas,
                                             CQHArqBufferMapaResumo* buffer) {
    *primeira = 0;
    *escritas = 0;
    // A null list counts as empty whatever quantidade says, so the header gets position 0 and
    // count 0.
    if (linhas == nullptr) return 0;
    for (uint16_t i = 0; i < quantidade; ++i) {
        REG_QH_MAPA_RESUMO_TOTALIZADOR disco;
        std::memset(&disco, 0, sizeof disco);
        disco.Valor = linhas[i].Valor;
        disco.Aliquota = linhas[i].Aliquota;
        disco.Sequencia = linhas[i].Sequencia;
        disco.Tipo = linhas[i].Tipo;
        // Copies the full fixed-size field and adds no terminator; the source field must be at
        // least as large as the one on disk.
        std::memcpy(disco.Descricao, linhas[i].Descricao, sizeof disco.Descricao);
        uint32_t posicao = 0;
        // A failure ends the list with *escritas holding the rows already appended. GravaGeral
        // then returns before the header write, so no header refers to them.
        if (const long r = Anexa(buffer->ArqMapaResumoTotalizador, &disco, &posicao); r < 0) {
            return r;
        }
        if (i == 0) *primeira = posicao;
        *escritas = static_cast<uint16_t>(i + 1);
    }
    return 0;
}

// Works as GravaTotalizadores does, on the counter file. The disk row has no sequence field set
// here, so the order of the rows is the order in which the caller gave them.
long CServidorMapaResumo::GravaContadores(uint16_t quantidade,
                                          const _REG_QH_MAPA_RESUMO_CONTADORPS* linhas,
                                          uint32_t* primeira, uint16_t* escritas,
                                          CQHArqBufferMapaResumo* buffer) {
    *primeira = 0;
    *escritas = 0;
    if (linhas == nullptr) return 0;
    for (uint16_t i = 0; i < quantidade; ++i) {
        REG_QH_MAPA_RESUMO_CONTADOR disco;
        std::memset(&disco, 0, sizeof disco);
        disco.Valor = linhas[i].Valor;
        disco.Tipo = linhas[i].Tipo;
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqMapaResumoContador, &disco, &posicao); r < 0) {
            return r;
        }
        if (i == 0) *primeira = posicao;
        *escritas = static_cast<uint16_t>(i + 1);
    }
    return 0;
}

// Key 0 creates a map on the day of mapa; another key rewrites the map it names, on the day held
// in the key, whatever day mapa carries. A rewrite appends new rows and points the header at them;
// the earlier rows are not reused. The caller must hold an initialised buffer and the mark, and
// must close the buffer afterwards.
long CServidorMapaResumo::GravaGeral(uint64_t chave, const _REG_QH_MAPA_RESUMOPS& mapa,
                                     uint64_t* chaveGravada, CQHArqBufferMapaResumo* buffer) {
    *chaveGravada = 0;
    uint32_t dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
    int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    if (chave == 0) {
        dia = mapa.DataMovimentacao;
        posicao = 0;
    }
    // Covers both ways of getting the day, and comes before AbrirPeriodo so that no period 0 is
    // opened.
    if (dia == 0) return E_INVALIDARG;
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'G', true); r < 0) return r;

    REG_QH_MAPA_RESUMO reg;
    PsToReg(mapa, &reg);
    if (chave != 0) {
        REG_QH_MAPA_RESUMO gravado;
        // Read before any row is appended, so a key whose record cannot be read leaves the row
        // files as they were.
        if (const int e = buffer->ArqMapaResumo.LeRegistro(posicao, &gravado); e != 0) {
            return StatusArquivo(e);
        }
        // ECF, branch and day never change; a map made in the program
        // (Origem 0) loses its fiscal and accounting hand-overs.
        reg.PonteiroECF = gravado.PonteiroECF;
        reg.PonteiroFilial = gravado.PonteiroFilial;
        reg.DataMovimentacao = gravado.DataMovimentacao;
        reg.ChaveCompostaIntegracao = gravado.ChaveCompostaIntegracao;
        // The stored finance and stock flags win over those in mapa, so saving a map again does
        // not undo what AtualizaStatusIntegracao recorded.
        reg.IntegradoFinanceiro = gravado.IntegradoFinanceiro;
        reg.IntegradoEstoque = gravado.IntegradoEstoque;
        // The stored Origem decides, not the one arriving in mapa: a stored fiscal flag of 1
        // becomes 0 when the stored Origem was 0 and stays 1 otherwise. The new Origem is still
        // what gets written.
        reg.IntegradoFiscal = gravado.Origem != 0 ? gravado.IntegradoFiscal : 0;
        reg.IntegradoContabil = gravado.Origem != 0 ? gravado.IntegradoContabil : 0;
    }
    // The counts in the header come from the rows really written, not from mapa. The three
    // totalizer lists go one after another into the same file, each complete before the next
    // begins, which keeps every list contiguous.
    if (const long r = GravaTotalizadores(mapa.QuantidadeTotalizadorICMS, mapa.ListaTotalizadorICMS,
                                          &reg.PonteiroTotalizadorICMS,
                                          &reg.QuantidadeTotalizadorICMS, buffer);
        r < 0) {
        return r;
    }
    if (const long r = GravaTotalizadores(mapa.QuantidadeTotalizadorISSQN,
                                          mapa.ListaTotalizadorISSQN, &reg.PonteiroTotalizadorISSQN,
                                          &reg.QuantidadeTotalizadorISSQN, buffer);
        r < 0) {
        return r;
    }
    if (const long r =
            GravaTotalizadores(mapa.QuantidadeTotalizadorNF, mapa.ListaTotalizadorNF,
                               &reg.PonteiroTotalizadorNF, &reg.QuantidadeTotalizadorNF, buffer);
        r < 0) {
        return r;
    }
    if (const long r = GravaContadores(mapa.QuantidadeContador, mapa.ListaContador,
                                       &reg.PonteiroContador, &reg.QuantidadeContador, buffer);
        r < 0) {
        return r;
    }
    // Last on purpose: until this write succeeds, a rewritten map still points at its previous
    // rows. For a new map posicao goes in as 0 and comes back as the position used in the key.
    if (const long r = GravaCabecalho(&reg, &posicao, buffer); r < 0) return r;
    *chaveGravada = ChaveMapa(dia, static_cast<uint32_t>(posicao));
    return 0;
}

// Offers stored maps to the ERP for the fiscal and accounting hand-over. It returns 0 on every
// path, so the result of a save does not depend on the ERP. A local base does nothing here.
long CServidorMapaResumo::EfetuaIntegracao(const std::vector<uint64_t>& chaves) {
    if (GetBaseLocal()) return 0;
    std::vector<uint64_t> mantidas;
    for (uint64_t chave : chaves) {
        const ETipoChave tipo = CQHChaveComposta::GetTipo(chave);
        if (tipo != TipoChaveDiaria && tipo != TipoChaveMensal) continue;
        // Position 0 names no stored record, so such a key is dropped; the type test above also
        // drops keys that are neither daily nor monthly.
        if (CQHChaveComposta::GetPosicao(chave) != 0) mantidas.push_back(chave);
    }
    if (mantidas.empty()) return 0;
    _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido;
    std::memset(&pedido, 0, sizeof pedido);
    pedido.Quantidade = static_cast<uint32_t>(mantidas.size());
    pedido.IntegrarContabil = 1;
    pedido.IntegrarFiscal = 1;
    // The request only borrows the array, so mantidas must stay alive and unchanged until the call
    // has returned.
    pedido.ChavesCompostas = mantidas.data();
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // A map the ERP did not take keeps its flags at 0 and goes again later.
    GetConexoes()->GeraIntegracaoMapaResumo(&pedido, &erros);
    // The error list is released without being read, since the outcome is not passed on to the
    // caller.
    LiberaListaIntegracaoErro(&erros);
    return 0;
}

// Stores one map, new or existing, and then offers it to the ERP. *chaveGravada is 0 when nothing
// was stored, but it is already set if closing the files fails, so the return value decides.
long CServidorMapaResumo::Grava(uint64_t chave, _REG_QH_MAPA_RESUMOPS mapa,
                                uint64_t* chaveGravada) {
    uint64_t local = 0;
    // A caller who does not want the key may pass null; the local variable lets the code below
    // write without testing again.
    if (chaveGravada == nullptr) chaveGravada = &local;
    *chaveGravada = 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    {
        // The inner block ends the life of the buffer and the mark before EfetuaIntegracao runs.
        // AtualizaStatusIntegracao, which records hand-over results, needs the same
        // MARCA_MAPA_RESUMO.
        CQHArqBufferMapaResumo buffer;
        if (const long r = InicializaBuffer(&buffer); r < 0) return r;
        CQHArqMarca marca;
        if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MAPA_RESUMO); r < 0) {
            return r;
        }
        if (const long r = GravaGeral(chave, mapa, chaveGravada, &buffer); r < 0) return r;
        // The mark is released only after the files have closed without error.
        if (const long r = buffer.Fechar(); r < 0) return r;
        marca.LiberaMarca();
    }
    return EfetuaIntegracao({*chaveGravada});
}

// Finds the map of an ECF on a day by reading the headers from position 1 upwards. Not finding one
// is no failure: the result is 0 with *chave at 0. The first match wins and CRZ is not compared,
// so an ECF has one reachable map per day. The period stays open in the buffer.
long CServidorMapaResumo::BuscaChave(uint32_t ecf, uint32_t dia, uint64_t* chave,
                                     CQHArqBufferMapaResumo* buffer) {
    *chave = 0;
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'G', true); r < 0) return r;
    const int64_t quantidade = buffer->ArqMapaResumo.GetQuantidadeRegistros();
    for (int64_t p = 1; p <= quantidade; ++p) {
        REG_QH_MAPA_RESUMO reg;
        if (const int e = buffer->ArqMapaResumo.LeRegistro(p, &reg); e != 0) {
            return StatusArquivo(e);
        }
        if (reg.PonteiroECF == ecf) {
            *chave = ChaveMapa(dia, static_cast<uint32_t>(p));
            return 0;
        }
    }
    return 0;
}

// Takes a till's list in one of two modes: storing the maps, or only asking which ones are known.
// A map already present for the same ECF and day is rewritten, so sending a list again does not
// create second maps.
long CServidorMapaResumo::GravaLista(uint32_t quantidade, const _REG_QH_MAPA_RESUMOPS* mapas,
                                     uint8_t* resultados) {
    // Cleared before the checks, so every early return leaves defined answers: an element not
    // reached reads 0.
    if (resultados != nullptr && quantidade > 0) std::memset(resultados, 0, quantidade);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    if (quantidade == 0) return 0;
    if (mapas == nullptr || resultados == nullptr) return E_INVALIDARG;

    // The first element chooses the mode for the whole list; the flag in later elements is not
    // looked at.
    const bool consulta = mapas[0].IntegradoEstoque != 0;
    std::vector<uint64_t> gravadas;
    {
        CQHArqBufferMapaResumo buffer;
        if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
        CQHArqMarca marca;
        if (const long r = CriaMarca(&marca, buffer, false, MARCA_MAPA_RESUMO); r < 0) return r;
        for (uint32_t i = 0; i < quantidade; ++i) {
            if (const long r = RenovaMarcaArquivos(i, MARCA_MAPA_RESUMO, &marca, &buffer); r < 0) {
                return r;
            }
            const _REG_QH_MAPA_RESUMOPS& mapa = mapas[i];
            // Without a day or an ECF the map cannot be located. It is answered with 1, as a
            // stored one is, but nothing is written, and the rest of the list goes on.
            if (mapa.DataMovimentacao == 0 || mapa.PonteiroECF == 0) {
                resultados[i] = 1;
                continue;
            }
            uint64_t chave = 0;
            if (const long r = BuscaChave(mapa.PonteiroECF, mapa.DataMovimentacao, &chave, &buffer);
                r < 0) {
                return r;
            }
            if (consulta) {
                // An unknown map keeps the 0 from the initial clearing.
                if (chave == 0) continue;
                REG_QH_MAPA_RESUMO reg;
                const int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
                if (const int e = buffer.ArqMapaResumo.LeRegistro(posicao, &reg); e != 0) {
                    return StatusArquivo(e);
                }
                // In a query the answer is the Origem of the stored map, not a plain 1.
                resultados[i] = reg.Origem;
            } else {
                uint64_t gravada = 0;
                // The key found decides between creating (0) and rewriting. A failure ends the
                // upload: elements before it keep their answer of 1, but the ERP is not called for
                // them in this run.
                if (const long r = GravaGeral(chave, mapa, &gravada, &buffer); r < 0) return r;
                resultados[i] = 1;
                gravadas.push_back(gravada);
            }
        }
        if (const long r = buffer.Fechar(); r < 0) return r;
        marca.LiberaMarca();
    }
    // A query changed no map, so there is nothing to hand over.
    if (consulta) return 0;
    return EfetuaIntegracao(gravadas);
}

// Runs on the local base and records which maps the central base has taken. Elements of the list
// whose IntegradoBaseCentral is 0 are skipped. The first failure ends the run.
long CServidorMapaResumo::SetIntegracaoBaseServidor(T_Lista<CQHDadosMapaResumo>* lista) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (!GetBaseLocal()) return QH_E_TIPO_BASE;
    if (lista == nullptr) return E_INVALIDARG;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer, true); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, true, MARCA_MAPA_RESUMO); r < 0) return r;
    for (int i = 0; i < lista->GetQuantidade(); ++i) {
        const CQHDadosMapaResumo& mapa = lista->GetRef(i);
        if (mapa.GetIntegradoBaseCentral() == 0) continue;
        const uint64_t chave = mapa.GetChaveCompostaMapaResumo();
        const uint32_t dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(dia), 'G', true); r < 0) {
            return r;
        }
        // The header is read again from the file and only the flag changes, so other values in the
        // list element cannot overwrite what is stored.
        REG_QH_MAPA_RESUMO reg;
        if (const int e = buffer.ArqMapaResumo.LeRegistro(posicao, &reg); e != 0) {
            return StatusArquivo(e);
        }
        reg.IntegradoBaseCentral = 1;
        if (const long r = GravaCabecalho(&reg, &posicao, &buffer); r < 0) return r;
    }
    return buffer.Fechar();
}

// Writes hand-over results into stored headers, on either kind of base. A null status is accepted
// only together with quantidade 0.
long CServidorMapaResumo::AtualizaStatusIntegracao(
    uint32_t quantidade, const _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS* status) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (quantidade > 0 && status == nullptr) return E_INVALIDARG;
    CQHArqBufferMapaResumo buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MAPA_RESUMO); r < 0) {
        return r;
    }
    // A failing element does not stop the others, but its failure is reported.
    long primeiraFalha = 0;
    // Keeps the first negative status: results of 0, QH_E_REGISTRO_INVALIDO and then a file error
    // return QH_E_REGISTRO_INVALIDO.
    const auto anota = [&primeiraFalha](long r) {
        if (r < 0 && primeiraFalha == 0) primeiraFalha = r;
    };
    for (uint32_t i = 0; i < quantidade; ++i) {
        const _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS& s = status[i];
        const uint64_t chave = s.ChaveCompostaMapaResumo;
        const uint32_t dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        // Position 0 means "new record" when writing, so it cannot name a stored map; the same
        // goes for day 0, which GravaGeral refuses.
        if (dia == 0 || posicao == 0) {
            anota(QH_E_REGISTRO_INVALIDO);
            continue;
        }
        // The answer for a stored map: a day without maps gets no files.
        if (buffer.ExisteArquivo(0x1, static_cast<int32_t>(dia), true) == 0) {
            anota(QH_E_REGISTRO_INVALIDO);
            continue;
        }
        if (const long r = buffer.AbrirPeriodo(static_cast<int32_t>(dia), 'G', true); r < 0) {
            anota(r);
            continue;
        }
        REG_QH_MAPA_RESUMO reg;
        if (const int e = buffer.ArqMapaResumo.LeRegistro(posicao, &reg); e != 0) {
            anota(StatusArquivo(e));
            continue;
        }
        // This key has no flag of its own and is replaced for every element, so a caller changing
        // a single status must send the key to keep as well.
        reg.ChaveCompostaIntegracao = s.ChaveCompostaIntegracao;
        // The Altera fields tell "set to 0" from "leave as it is": AlteraIntegradoFiscal 1 with
        // IntegradoFiscal 0 clears the flag, while AlteraIntegradoFiscal 0 keeps the stored value.
        if (s.AlteraIntegradoFiscal != 0) reg.IntegradoFiscal = s.IntegradoFiscal;
        if (s.AlteraIntegradoContabil != 0) reg.IntegradoContabil = s.IntegradoContabil;
        if (s.AlteraIntegradoFinanceiro != 0) reg.IntegradoFinanceiro = s.IntegradoFinanceiro;
        if (s.AlteraIntegradoEstoque != 0) reg.IntegradoEstoque = s.IntegradoEstoque;
        anota(GravaCabecalho(&reg, &posicao, &buffer));
    }
    // The files are closed even after failed elements, and a closing error is returned only if no
    // element failed before it.
    if (const long r = buffer.Fechar(); r < 0) anota(r);
    return primeiraFalha;
}
