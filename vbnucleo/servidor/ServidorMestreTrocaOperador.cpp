// Operator-change records of the master server: writes, reads by composite
// key, the search by branch, printer and days, uploads to the company's base
// and the integration marks on the till.
#include <cstring>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The index is the record's number inside its day's file, so a key is only meaningful together
// with its day: record 1 exists in each day that has records. GetPeriodo and GetPosicao take the
// two parts out again when the key is read.
uint64_t Chave(uint32_t dia, int64_t indice) {
    return CQHChaveComposta::CreateChaveComposta(
        TipoChaveDiaria, CServidorMestre::kModuloTrocaOperador, dia, static_cast<uint64_t>(indice));
}

// Opens a day's files for reading; a day without files is missing, and is
// not created by asking.
long AbreDiaLeitura(CQHArqBufferTrocaOperador* buffer, uint32_t dia) {
    const auto periodo = static_cast<int32_t>(dia);
    // BuscaChave compares against this exact status to tell a day with no files from a real
    // failure, so the value returned here must stay in step with that test.
    if (buffer->ExisteArquivo(0x1, periodo, true) == 0) return StatusArquivo(ARQ_NAO_ENCONTRADO);
    return buffer->AbrirPeriodo(periodo, 'L', true);
}

}  // namespace

// Appends the payments one after another and returns in primeiro the number of the first, or 0
// when there is no list. The operator-change record keeps only that number and the count, and
// LeTrocaOperadorPagto reads record primeiro + j for payment j, so the payments of one change must
// stay contiguous and in order.
long CServidorMestre::GravaTrocaOperadorPagto(CQHArqBufferTrocaOperador* buffer,
                                              const _REG_QH_TROCA_OPERADORPS& troca,
                                              uint32_t* primeiro) {
    *primeiro = 0;
    const uint16_t quantidade = troca.QtdFormasPagto;
    const _REG_QH_TROCA_OPERADOR_PAGTOPS* pagamentos = troca.ListaFormaPagto;
    // A null list writes nothing even if QtdFormasPagto is not zero; GravaTrocaOperador stores a
    // count of 0 in the same case, so the two agree.
    if (pagamentos == nullptr) return 0;
    for (uint16_t i = 0; i < quantidade; ++i) {
        REG_QH_TROCA_OPERADOR_PAGTO pagamento{};
        pagamento.Valor = pagamentos[i].Valor;
        pagamento.PonteiroFormaPagto = pagamentos[i].PonteiroFormaPagto;
        // Index 0 asks for a new record, whose number comes back in the same variable. It is reset
        // for each payment; carrying the old value over would make the second payment overwrite
        // the first.
        int64_t indice = 0;
        if (const int e = buffer->ArqTrocaOperadorPagto.GravaRegistro(&pagamento, &indice);
            e != 0) {
            return StatusArquivo(e);
        }
        if (i == 0) *primeiro = static_cast<uint32_t>(indice);
    }
    return 0;
}

// Writes one change into the day's files. The key decides the place: a position of 0 appends, any
// other position overwrites that record. Both public writers end up here, and they must have
// initialized the buffer and created the mark before calling.
long CServidorMestre::GravaTrocaOperador(CQHArqBufferTrocaOperador* buffer, uint64_t chave,
                                         const _REG_QH_TROCA_OPERADORPS& troca) {
    uint32_t dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
    int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
    // A key without a day falls back to the date of the change: key 0 with DataTroca 20261214 goes
    // to the files of 20261214 as a new record.
    if (dia == 0) dia = troca.DataTroca;
    if (const long r = buffer->AbrirPeriodo(static_cast<int32_t>(dia), 'G', true); r < 0) return r;

    uint32_t primeiro = 0;
    // Payments go first because the record needs the number of the first one. If writing them
    // fails, no record is left pointing at payments that do not exist.
    if (const long r = GravaTrocaOperadorPagto(buffer, troca, &primeiro); r < 0) return r;
    REG_QH_TROCA_OPERADOR registro{};
    PsToReg(troca, &registro);
    const _REG_QH_TROCA_OPERADOR_PAGTOPS* pagamentos = troca.ListaFormaPagto;
    // The count follows the list actually written, not the one the caller declared, so a reader
    // does not go looking for payments that were never stored.
    registro.QtdFormasPagto = pagamentos == nullptr ? 0 : troca.QtdFormasPagto;
    registro.PosicaoFormaPagto = primeiro;
    // A record written straight to the company's base has nowhere further to go and is marked at
    // once. On the local base the mark is left to SetIntegracaoBaseServidorTrocaOperador, after
    // the upload.
    if (!GetBaseLocal()) registro.IntegradoBaseCentral = 1;
    return StatusArquivo(buffer->ArqTrocaOperador.GravaRegistro(&registro, &posicao));
}

// Single write, open to the local base and the company's alike. The last argument is never
// written, so callers may pass null and do not learn the key of a new record.
long CServidorMestre::GravaTrocaOperador(uint64_t chave, _REG_QH_TROCA_OPERADORPS troca,
                                         uint64_t*) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    // The mark has to exist before the first write, so a refusal here ends the call with the files
    // unchanged.
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_TROCA_OPERADOR); r < 0) {
        return r;
    }
    return GravaTrocaOperador(&buffer, chave, troca);
}

// Looks for a change already stored with the same printer, date and time, scanning the day's file
// from the start. The key stays 0 when there is none, which GravaTrocaOperador takes as an append;
// no match is therefore a success, not an error.
long CServidorMestre::BuscaChave(CQHArqBufferTrocaOperador* buffer,
                                 const _REG_QH_TROCA_OPERADORPS& troca, uint64_t* chave) {
    *chave = 0;
    const long abertura = AbreDiaLeitura(buffer, troca.DataTroca);
    // The first upload of a day finds no files yet, which simply means nothing is stored. Other
    // failures go up, since taking them for "not found" would store the change twice.
    if (abertura == StatusArquivo(ARQ_NAO_ENCONTRADO)) return 0;
    if (abertura < 0) return abertura;
    const int64_t quantidade = buffer->ArqTrocaOperador.GetQuantidadeRegistros();
    // Records count from 1 up to and including the quantity; number 0 is the file's header.
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_QH_TROCA_OPERADOR registro{};
        if (const int e = buffer->ArqTrocaOperador.LeRegistro(i, &registro); e != 0) {
            return StatusArquivo(e);
        }
        if (registro.PonteiroECF == troca.PonteiroECF && registro.DataTroca == troca.DataTroca &&
            registro.HoraTroca == troca.HoraTroca) {
            *chave = Chave(troca.DataTroca, i);
            return 0;
        }
    }
    return 0;
}

// Receives a till's upload, so it is refused on a local base. The caller supplies one byte per
// record in gravados. The call stops at the first failure and the bytes already set to 1 tell
// which records were stored; sending the whole list again is harmless because BuscaChave finds
// them.
long CServidorMestre::GravaListaTrocaOperador(uint32_t quantidade,
                                              const _REG_QH_TROCA_OPERADORPS* registros,
                                              uint8_t* gravados) {
    if (quantidade > 0) std::memset(gravados, 0, quantidade);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, false, MARCA_TROCA_OPERADOR); r < 0) return r;
    for (uint32_t i = 0; i < quantidade; ++i) {
        if (const long r = RenovaMarcaArquivos(i, MARCA_TROCA_OPERADOR, &marca, &buffer); r < 0) {
            return r;
        }
        // An upload sent again overwrites the records it stored before.
        uint64_t chave = 0;
        if (const long r = BuscaChave(&buffer, registros[i], &chave); r < 0) return r;
        if (const long r = GravaTrocaOperador(&buffer, chave, registros[i]); r < 0) return r;
        gravados[i] = 1;
    }
    return 0;
}

// Reads the payments into a new array that becomes the caller's, to be freed with delete[] or
// through LiberaListaTrocaOperador. The output record receives the array and its count only after
// all payments were read, so a failure leaves those two fields as they were.
long CServidorMestre::LeTrocaOperadorPagto(CQHArqBufferTrocaOperador* buffer,
                                           const REG_QH_TROCA_OPERADOR& reg,
                                           _REG_QH_TROCA_OPERADORPS* ps) {
    const uint16_t quantidade = reg.QtdFormasPagto;
    const uint32_t posicao = reg.PosicaoFormaPagto;
    if (quantidade == 0 || posicao == 0) return 0;
    auto* pagamentos = new (std::nothrow) _REG_QH_TROCA_OPERADOR_PAGTOPS[quantidade]();
    if (pagamentos == nullptr) return E_OUTOFMEMORY;
    for (uint16_t j = 0; j < quantidade; ++j) {
        REG_QH_TROCA_OPERADOR_PAGTO pagamento{};
        // With PosicaoFormaPagto 1 and QtdFormasPagto 2, this reads payment records 1 and 2.
        if (const int e = buffer->ArqTrocaOperadorPagto.LeRegistro(posicao + j, &pagamento);
            e != 0) {
            delete[] pagamentos;
            return StatusArquivo(e);
        }
        pagamentos[j].Valor = pagamento.Valor;
        pagamentos[j].PonteiroFormaPagto = pagamento.PonteiroFormaPagto;
    }
    ps->QtdFormasPagto = quantidade;
    ps->ListaFormaPagto = pagamentos;
    return 0;
}

// Fills one output record per key, in the order of the keys, which may belong to different days
// since the day is opened for each one. It stops at the first failure; records filled before it
// keep their payment arrays, which the caller still has to free.
long CServidorMestre::LePonteirosTrocaOperador(CQHArqBufferTrocaOperador* buffer,
                                               uint32_t quantidade, const uint64_t* chaves,
                                               _REG_QH_TROCA_OPERADORPS* registros,
                                               uint16_t flags) {
    for (uint32_t i = 0; i < quantidade; ++i) {
        const uint64_t chave = chaves[i];
        const auto dia = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
        // Here a missing day is an error, unlike in BuscaChave: the caller asked for a specific
        // record.
        if (const long r = AbreDiaLeitura(buffer, dia); r < 0) return r;
        REG_QH_TROCA_OPERADOR registro{};
        const auto posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        if (const int e = buffer->ArqTrocaOperador.LeRegistro(posicao, &registro); e != 0) {
            return StatusArquivo(e);
        }
        RegToPs(registro, &registros[i]);
        registros[i].ChaveComposta = chave;
        // Bit 2 of the flags asks for the payments. Without it they are not read and no array is
        // allocated; BuscaTrocaOperador passes 0xFFFF, which includes it.
        if ((flags & 2) != 0) {
            if (const long r = LeTrocaOperadorPagto(buffer, registro, &registros[i]); r < 0) {
                return r;
            }
        }
    }
    return 0;
}

long CServidorMestre::LePonteirosTrocaOperador(uint32_t quantidade, const uint64_t* chaves,
                                               _REG_QH_TROCA_OPERADORPS* registros,
                                               uint16_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (quantidade == 0) return 0;
    return LePonteirosTrocaOperador(&buffer, quantidade, chaves, registros, flags);
}

// Settles the range of days, each end on its own: the filter's day wins, then the master record's
// month, then a default. With master months 201503 and 201602 and an empty filter the range is
// 20150301 to 20160229. The master is read only if an end is missing, so its failure does not
// affect a search with both days given.
long CServidorMestre::GetDataFiltro(const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro, uint32_t* inicio,
                                    uint32_t* fim) {
    *inicio = filtro.DataInicial;
    *fim = filtro.DataFinal;
    if (*inicio != 0 && *fim != 0) return 0;
    CQHDadosMestre mestre;
    if (const long r = GetConexoes()->LeMestre(&mestre); r < 0) return r;
    if (*inicio == 0) {
        const uint32_t mes = mestre.GetDataVisualizacaoInicial();
        *inicio = mes != 0 ? mes * 100 + 1 : kPrimeiroDiaPadrao;
    }
    if (*fim == 0) {
        // Without a final month the range stays open to kUltimoDia instead of ending today, so
        // changes from a printer whose clock runs ahead are still found.
        const uint32_t mes = mestre.GetDataVisualizacaoFinal();
        *fim = mes != 0 ? UltimoDiaMes(mes) : dias_movimento::kUltimoDia;
    }
    return 0;
}

// The answer is in aceito; the return value only reports failures, so a rejected record returns 0.
// A filter field of 0 sets no condition. The record does not hold its branch, which comes from the
// printer's own record, and a failed lookup there stops the whole search.
long CServidorMestre::VerificaFiltroTrocaOperador(const REG_QH_TROCA_OPERADOR& reg,
                                                  const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                                                  bool* aceito) {
    *aceito = false;
    if (filtro.PonteiroFilial != 0) {
        CQHDadosEmissorECF emissor;
        if (const long r = GetConexoes()->LeEmissorECF(reg.PonteiroECF, &emissor, 1); r < 0) {
            return r;
        }
        if (emissor.GetPonteiroFilial() != filtro.PonteiroFilial) return 0;
    }
    if (filtro.PonteiroEmissorECF != 0 && reg.PonteiroECF != filtro.PonteiroEmissorECF) return 0;
    if (filtro.SomenteNaoIntegrados != 0 && reg.IntegradoBaseCentral != 0) return 0;
    *aceito = true;
    return 0;
}

long CServidorMestre::BuscaPonteirosTrocaOperador(CQHArqBufferTrocaOperador* buffer,
                                                  const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                                                  std::vector<uint64_t>* chaves) {
    uint32_t inicio = 0, fim = 0;
    if (const long r = GetDataFiltro(filtro, &inicio, &fim); r < 0) return r;
    // Days come from the files present rather than from counting through the calendar, which
    // matters because the range may run to kUltimoDia.
    for (const uint32_t dia : dias_movimento::DiasComArquivo(
             buffer->Arquivos.GetArqTrocaOperador(buffer->Replicado, false), inicio, fim)) {
        const auto periodo = static_cast<int32_t>(dia);
        if (buffer->ExisteArquivo(0x1, periodo, true) == 0) continue;
        if (const long r = buffer->AbrirPeriodo(periodo, 'L', true); r < 0) return r;
        const int64_t quantidade = buffer->ArqTrocaOperador.GetQuantidadeRegistros();
        for (int64_t i = 1; i <= quantidade; ++i) {
            REG_QH_TROCA_OPERADOR registro{};
            if (const int e = buffer->ArqTrocaOperador.LeRegistro(i, &registro); e != 0) {
                return StatusArquivo(e);
            }
            bool aceito = false;
            if (const long r = VerificaFiltroTrocaOperador(registro, filtro, &aceito); r < 0) {
                return r;
            }
            // The key takes the day of the file, not the record's DataTroca. GravaTrocaOperador
            // files a record under its key's day when there is one, and a read must open that same
            // file.
            if (aceito) chaves->push_back(Chave(dia, i));
        }
    }
    return 0;
}

long CServidorMestre::BuscaPonteirosTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS filtro,
                                                  _REG_QH_LISTA_CHAVE_COMPOSTAPS* lista) {
    // Cleared before any check, so the caller sees an empty list on an early failure too.
    std::memset(lista, 0, sizeof *lista);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> chaves;
    if (const long r = BuscaPonteirosTrocaOperador(&buffer, filtro, &chaves); r < 0) return r;
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(chaves.size())); r < 0) return r;
    for (size_t i = 0; i < chaves.size(); ++i) lista->Lista[i] = chaves[i];
    return 0;
}

// Searches and then reads in full, payments included, over the same buffer. A failed or empty
// search leaves the list at 0 and null. Otherwise the caller frees it with
// LiberaListaTrocaOperador, which also applies if the reading fails after the list was allocated.
long CServidorMestre::BuscaTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS filtro,
                                         _REG_QH_LISTA_TROCA_OPERADORPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    std::vector<uint64_t> chaves;
    const long busca = BuscaPonteirosTrocaOperador(&buffer, filtro, &chaves);
    if (busca < 0 || chaves.empty()) return busca;
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(chaves.size())); r < 0) return r;
    return LePonteirosTrocaOperador(&buffer, static_cast<uint32_t>(chaves.size()), chaves.data(),
                                    lista->Lista, 0xFFFF);
}

// Runs on the till after an upload, over the local base only. Each element must carry the key of
// its local record, and those whose own mark is 0 are skipped. Records marked before a failure
// stay marked; marking them again changes nothing.
long CServidorMestre::SetIntegracaoBaseServidorTrocaOperador(
    T_Lista<CQHDadosTrocaOperador>* lista) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (!GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferTrocaOperador buffer;
    if (const long r = InicializaBuffer(&buffer, true); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, true, MARCA_TROCA_OPERADOR); r < 0) return r;
    for (int i = 0; i < lista->GetQuantidade(); ++i) {
        const CQHDadosTrocaOperador& elemento = lista->GetRef(i);
        if (elemento.GetIntegradoBaseCentral() == 0) continue;
        const uint64_t chave = elemento.GetChaveComposta();
        const auto dia = static_cast<int32_t>(CQHChaveComposta::GetPeriodo(chave));
        if (const long r = buffer.AbrirPeriodo(dia, 'G', true); r < 0) return r;
        int64_t posicao = static_cast<int64_t>(CQHChaveComposta::GetPosicao(chave));
        // The stored record is read back and rewritten at the same position, so only the mark
        // changes and the element's other fields do not reach the file.
        REG_QH_TROCA_OPERADOR registro{};
        if (const int e = buffer.ArqTrocaOperador.LeRegistro(posicao, &registro); e != 0) {
            return StatusArquivo(e);
        }
        registro.IntegradoBaseCentral = 1;
        if (const int e = buffer.ArqTrocaOperador.GravaRegistro(&registro, &posicao); e != 0) {
            return StatusArquivo(e);
        }
    }
    return 0;
}
