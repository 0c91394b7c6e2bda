// The fiscal printers' control records and their COO log: reads, writes on
// the till, uploads to the company's base, integration marks and the search.
#include <cstring>
#include <deque>
#include <string>

#include "vbnucleo/arquivos/QHArqBufferCOO.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// A serial number may fill its field without a terminator, so the length is bounded by the field's
// size.
std::string Serial(const char* campo, size_t tamanho) {
    return std::string(campo, ::strnlen(campo, tamanho));
}

}  // namespace

// Finds a printer's control record by scanning from 1. An unknown serial number gives status 0,
// indice 0 and a zeroed record, so callers must test indice.
long CServidorMestre::LeRegControleECF(CQHArqBufferMestre* buffer, const std::string& numeroSerial,
                                       int64_t* indice, REG_QH_CTRL_EMISSOR_ECF* registro) {
    *indice = 0;
    std::memset(registro, 0, sizeof *registro);
    const int64_t quantidade = buffer->ArqControleECF.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_QH_CTRL_EMISSOR_ECF lido{};
        if (const int e = buffer->ArqControleECF.LeRegistro(i, &lido); e != 0) {
            return StatusArquivo(e);
        }
        if (MesmoSerial(lido.NumeroSerial, sizeof lido.NumeroSerial, numeroSerial.data(),
                        numeroSerial.size())) {
            *indice = i;
            *registro = lido;
            return 0;
        }
    }
    return 0;
}

// Follows a control record to the log: its date selects the day file and its position the record
// in it.
long CServidorMestre::LeLogCOO(const REG_QH_CTRL_EMISSOR_ECF& controle,
                               _REG_QH_CTRL_EMISSOR_ECFPS* ps) {
    CQHArqBufferCOO coo;
    if (const long r = InicializaBuffer(&coo); r < 0) return r;
    if (const long r = coo.AbrirPeriodo(static_cast<int32_t>(controle.DataMovimentacao), 'L', true);
        r < 0) {
        return r;
    }
    REG_QH_LOG_COO registro{};
    if (const int e = coo.ArqControleCOO.LeRegistro(controle.PosicaoLogCOO, &registro); e != 0) {
        return StatusArquivo(e);
    }
    // A record changed outside the system is never handed out.
    if (!CQHGeradorMD5().VerificaMD5Registro(&registro, sizeof registro)) return 0;
    // Reached only if the digest matched. Otherwise ps stays as the caller left it, which
    // LeControleECF has zeroed.
    RegToPs(registro, ps);
    // Taken from the control record, as the position is where the entry lies in the day file.
    ps->Posicao = controle.PosicaoLogCOO;
    return 0;
}

// Returns the printer's newest log entry in two steps: the control record by serial number, then
// the log record it names. An unknown printer and an entry with a bad digest both give success
// with a zeroed structure.
long CServidorMestre::LeControleECF(const std::string& numeroSerial,
                                    _REG_QH_CTRL_EMISSOR_ECFPS* controle) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    std::memset(controle, 0, sizeof *controle);
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    int64_t indice = 0;
    REG_QH_CTRL_EMISSOR_ECF registro{};
    if (const long r = LeRegControleECF(&buffer, numeroSerial, &indice, &registro); r < 0) return r;
    if (indice == 0) return 0;
    return LeLogCOO(registro, controle);
}

// Adds an entry to the log of its own day and returns the position in indice. It starts from
// position 0, so an existing entry is never replaced.
long CServidorMestre::GravaLogCOO(CQHArqBufferCOO* coo, const _REG_QH_CTRL_EMISSOR_ECFPS& ps,
                                  int64_t* indice) {
    if (const long r = coo->AbrirPeriodo(static_cast<int32_t>(ps.DataMovimentacao), 'G', true);
        r < 0) {
        return r;
    }
    REG_QH_LOG_COO registro{};
    PsToReg(ps, &registro);
    // Integrated means "is on the company's base", whatever the sender said.
    registro.IntegradoBaseCentral = GetBaseLocal() ? 0 : 1;
    // Comes after the integration flag is set, so that the digest covers its final value.
    CQHGeradorMD5().GravaMD5Registro(sizeof registro, &registro);
    *indice = 0;
    return StatusArquivo(coo->ArqControleCOO.GravaRegistro(&registro, indice));
}

// Works alone or as part of a batch. A caller that passes its own master buffer must already hold
// the master lock, because none is taken then; with null, the method makes the buffer and takes
// the lock itself.
long CServidorMestre::GravaControleECF(const std::string& numeroSerial,
                                       _REG_QH_CTRL_EMISSOR_ECFPS controle,
                                       CQHArqBufferMestre* mestre, CQHArqBufferCOO* coo) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre mestreProprio;
    // Declared outside the if so that the lock lasts until GravaControleECFAberto has finished.
    CQHArqMarca marca;
    if (mestre == nullptr) {
        if (const long r = InicializaBuffer(&mestreProprio); r < 0) return r;
        if (const long r = CriaMarca(&marca, mestreProprio, GetBaseLocal(), MARCA_MESTRE); r < 0) {
            return r;
        }
        mestre = &mestreProprio;
    }
    CQHArqBufferCOO cooProprio;
    // Chosen separately from the master buffer, so a caller may pass either one alone.
    if (coo == nullptr) {
        if (const long r = InicializaBuffer(&cooProprio); r < 0) return r;
        coo = &cooProprio;
    }
    return GravaControleECFAberto(numeroSerial, controle, mestre, coo);
}

// Writes the log entry first and the control record after it. If the second write fails, the
// control record still names an older entry that exists; the other order could leave it naming one
// that was never written.
long CServidorMestre::GravaControleECFAberto(const std::string& numeroSerial,
                                             const _REG_QH_CTRL_EMISSOR_ECFPS& ps,
                                             CQHArqBufferMestre* mestre, CQHArqBufferCOO* coo) {
    if (const long r = mestre->Abrir('G'); r < 0) return r;
    int64_t indice = 0;
    REG_QH_CTRL_EMISSOR_ECF controle{};
    // Only indice matters here: it decides whether the printer's control record is replaced or, at
    // 0, a new one is appended. The contents read are cleared below.
    if (const long r = LeRegControleECF(mestre, numeroSerial, &indice, &controle); r < 0) return r;

    int64_t posicaoLog = 0;
    const long status = GravaLogCOO(coo, ps, &posicaoLog);
    if (status < 0) return status;

    // The control record names the newest log record only.
    std::memset(&controle, 0, sizeof controle);
    controle.DataMovimentacao = ps.DataMovimentacao;
    CopiaTexto(controle.NumeroSerial, sizeof controle.NumeroSerial, ps.NumeroSerial,
               sizeof ps.NumeroSerial);
    controle.PosicaoLogCOO = static_cast<uint32_t>(posicaoLog);
    CQHGeradorMD5().GravaMD5Registro(sizeof controle, &controle);
    if (const int e = mestre->ArqControleECF.GravaRegistro(&controle, &indice); e != 0) {
        return StatusArquivo(e);
    }

    // The start of operation is recorded only on the company's base and only for entries of
    // operation type 1.
    if (GetBaseLocal() || ps.TipoOperacao != 1) return status;
    if (const long r = MarcaInicioOperacaoECF(numeroSerial, ps, mestre); r < 0) return r;
    return status;
}

// Sets the date on which the branch began to operate its printers, once. The caller must hold the
// master lock, since the branch record is rewritten.
long CServidorMestre::MarcaInicioOperacaoECF(const std::string& numeroSerial,
                                             const _REG_QH_CTRL_EMISSOR_ECFPS& ps,
                                             CQHArqBufferMestre* mestre) {
    CQHDadosEmissorECF emissor;
    if (const long r = GetConexoes()->LeEmissorECFFromSerial(numeroSerial, &emissor, 1); r < 0) {
        return r;
    }
    int64_t indice = 0;
    REG_QH_MESTRE_FILIAL filial{};
    if (const long r = BuscaMestreFilial(mestre, emissor.GetPonteiroFilial(), &indice, &filial);
        r < 0) {
        return r;
    }
    // A branch without a record is not given one here, and a date already set is kept.
    if (indice == 0 || filial.DataInicioOperacaoECF != 0) return 0;

    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.TipoOperacao = 1;
    CopiaTexto(filtro.NumeroSerial, sizeof filtro.NumeroSerial, numeroSerial.data(),
               numeroSerial.size());
    // Oldest first, so the first entry of the result carries the starting date.
    filtro.OrdemCronologica = 1;
    _REG_QH_LISTA_CTRL_EMISSOR_ECFPS lista{};
    // The search takes no lock and uses its own buffers, so it can run while the caller holds the
    // master lock.
    if (const long r = BuscaLogCOO(filtro, &lista); r < 0) return r;
    // If the log has entries for days 5 and 9, day 5 is stored; the date of the current entry
    // serves only when nothing was found. It is read before the list is freed.
    filial.DataInicioOperacaoECF =
        lista.Quantidade > 0 ? lista.Lista[0].DataMovimentacao : ps.DataMovimentacao;
    LiberaLista(&lista);
    CQHGeradorMD5().GravaMD5Registro(sizeof filial, &filial);
    return StatusArquivo(mestre->ArqMestreFilial.GravaRegistro(&filial, &indice));
}

// Stores entries sent to the company's base under one lock and with shared buffers. It stops at
// the first failure: the entries before it stay stored and are marked 1 in gravados, so the caller
// can tell which remain to be sent.
long CServidorMestre::GravaListaControleECF(uint32_t quantidade,
                                            const _REG_QH_CTRL_EMISSOR_ECFPS* registros,
                                            uint8_t* gravados) {
    // Cleared before any check, so a refused call reports nothing as stored. With quantidade 0 the
    // array is not touched.
    if (quantidade > 0) std::memset(gravados, 0, quantidade);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferMestre mestre;
    CQHArqBufferCOO coo;
    if (const long r = InicializaBuffer(&mestre, false); r < 0) return r;
    if (const long r = InicializaBuffer(&coo, false); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, mestre, false, MARCA_MESTRE); r < 0) return r;

    CQHArqBuffer* const buffers[] = {&mestre, &coo};
    long status = 0;
    for (uint32_t i = 0; i < quantidade; ++i) {
        // A long batch renews its lock at each multiple of the interval. Entry 0 is left out
        // because the lock has just been taken.
        if (i != 0 && i % kIntervaloRenovacao == 0) {
            if (const long r = RenovaMarca(MARCA_MESTRE, &marca, buffers); r < 0) return r;
        }
        const _REG_QH_CTRL_EMISSOR_ECFPS& registro = registros[i];
        status = GravaControleECF(Serial(registro.NumeroSerial, sizeof registro.NumeroSerial),
                                  registro, &mestre, &coo);
        if (status < 0) return status;
        gravados[i] = 1;
    }
    return status;
}

// Marks on the local base the log entries that the company's base has accepted. A failure part of
// the way leaves the earlier ones marked.
long CServidorMestre::SetIntegracaoBaseServidor(T_Lista<CQHDadosControleEmissorECF>* lista) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (!GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferCOO coo;
    if (const long r = InicializaBuffer(&coo, true); r < 0) return r;
    // The log's writers hold the master group's lock: marking under any
    // other lock would race them for the same day file.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, coo, true, MARCA_MESTRE); r < 0) return r;

    for (int i = 0; i < lista->GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& elemento = lista->GetRef(i);
        // Entries that are not flagged as integrated stay unmarked, so a search for entries not
        // yet integrated still finds them.
        if (elemento.GetIntegradoBaseCentral() == 0) continue;
        // Opened for each element, because the entries may belong to different days.
        if (const long r =
                coo.AbrirPeriodo(static_cast<int32_t>(elemento.GetDataMovimentacao()), 'G', true);
            r < 0) {
            return r;
        }
        // Date and position together identify an entry. The position is not 0, so the write below
        // replaces the record in place.
        int64_t posicao = elemento.GetPosicao();
        REG_QH_LOG_COO registro{};
        if (const int e = coo.ArqControleCOO.LeRegistro(posicao, &registro); e != 0) {
            return StatusArquivo(e);
        }
        registro.IntegradoBaseCentral = 1;
        // The flag changed the record, so the digest must be renewed; with the old one LeLogCOO
        // and BuscaLogCOO would leave the entry out.
        CQHGeradorMD5().GravaMD5Registro(sizeof registro, &registro);
        if (const int e = coo.ArqControleCOO.GravaRegistro(&registro, &posicao); e != 0) {
            return StatusArquivo(e);
        }
    }
    return 0;
}

// Searches the day files within a range of dates and returns the entries that pass all filters. A
// filter left at zero or empty does not restrict the result.
long CServidorMestre::BuscaLogCOO(_REG_QH_FILTRO_LOG_COOPS filtro,
                                  _REG_QH_LISTA_CTRL_EMISSOR_ECFPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;

    uint32_t primeiro = filtro.DataInicial;
    uint32_t ultimo = filtro.DataFinal;
    const std::string serial = Serial(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
    if (filtro.UltimoMovimento != 0) {
        CQHArqBufferMestre mestre;
        if (const long r = InicializaBuffer(&mestre); r < 0) return r;
        if (const long r = mestre.Abrir('L'); r < 0) return r;
        int64_t indice = 0;
        REG_QH_CTRL_EMISSOR_ECF controle{};
        if (const long r = LeRegControleECF(&mestre, serial, &indice, &controle); r < 0) return r;
        // The last movement replaces both dates of the filter with the day in the printer's
        // control record.
        primeiro = ultimo = controle.DataMovimentacao;
    }
    // A zero limit is open: with both at 0 the range runs from kPrimeiroDiaPadrao to kUltimoDia.
    if (primeiro == 0) primeiro = kPrimeiroDiaPadrao;
    if (ultimo == 0) ultimo = dias_movimento::kUltimoDia;

    CQHArqBufferCOO coo;
    if (const long r = InicializaBuffer(&coo); r < 0) return r;
    // A deque because entries are also added at the front, which would be slow in a vector.
    std::deque<_REG_QH_CTRL_EMISSOR_ECFPS> achados;
    CQHGeradorMD5 md5;
    // Visits only the days that have a file, so a wide range costs no more than the files it
    // contains.
    for (const uint32_t dia : dias_movimento::DiasComArquivo(
             coo.Arquivos.GetArqControleCOO(coo.Replicado, false), primeiro, ultimo)) {
        const auto periodo = static_cast<int32_t>(dia);
        if (coo.ExisteArquivo(0x1, periodo, true) == 0) continue;
        if (const long r = coo.AbrirPeriodo(periodo, 'L', true); r < 0) return r;
        const int64_t quantidade = coo.ArqControleCOO.GetQuantidadeRegistros();
        for (int64_t i = 1; i <= quantidade; ++i) {
            REG_QH_LOG_COO registro{};
            if (const int e = coo.ArqControleCOO.LeRegistro(i, &registro); e != 0) {
                return StatusArquivo(e);
            }
            if (!serial.empty() && !MesmoSerial(registro.NumeroSerial, sizeof registro.NumeroSerial,
                                                serial.data(), serial.size())) {
                continue;
            }
            if (filtro.TipoOperacao != 0 && registro.TipoOperacao != filtro.TipoOperacao) continue;
            if (filtro.SomenteNaoIntegrados != 0 && registro.IntegradoBaseCentral != 0) continue;
            // Both limits are inclusive: from 100 to 200, numbers 100 and 200 pass while 99 and
            // 201 are skipped.
            if (filtro.NumeroCOOInicial != 0 && registro.NumeroCOO < filtro.NumeroCOOInicial) {
                continue;
            }
            if (filtro.NumeroCOOFinal != 0 && registro.NumeroCOO > filtro.NumeroCOOFinal) continue;
            // Checked last, so digests are computed only for entries that match. An altered entry
            // is left out without an error.
            if (!md5.VerificaMD5Registro(&registro, sizeof registro)) continue;
            _REG_QH_CTRL_EMISSOR_ECFPS ps;
            RegToPs(registro, &ps);
            // The number within its day file, which SetIntegracaoBaseServidor later needs, with
            // the date, to find the entry again.
            ps.Posicao = static_cast<uint32_t>(i);
            // Adding at the front reverses the order. Walking entries 1 and 2 of day 5, then entry
            // 1 of day 6, gives 5/1, 5/2, 6/1 in chronological order and 6/1, 5/2, 5/1 otherwise.
            if (filtro.OrdemCronologica != 0) {
                achados.push_back(ps);
            } else {
                achados.push_front(ps);
            }
        }
    }
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(achados.size())); r < 0) return r;
    // Copied one by one, since a deque does not keep its elements in a single block.
    for (size_t i = 0; i < achados.size(); ++i) lista->Lista[i] = achados[i];
    return 0;
}
