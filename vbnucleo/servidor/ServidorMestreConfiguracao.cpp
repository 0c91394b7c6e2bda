// Master and branch settings, the update dates of the ERP import and the
// synchronisation monitor of the master server.
#include <strings.h>

#include <cstring>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArqBufferSincronizacao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/PerfilPAF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// A date and time pair of a record, by the offsets of its two fields.
struct Par {
    // May hold several bits; any one of them in the caller's flags selects the pair.
    uint32_t bits;
    size_t data;
    size_t hora;
};

// Pastes one name onto both the date and the time prefix, so a pair can be listed this way only if
// its two fields share the same ending.
#define VB_PAR_MESTRE(bits, nome)                             \
    Par {                                                     \
        bits, offsetof(REG_QH_MESTRE, DataAtualizacao##nome), \
            offsetof(REG_QH_MESTRE, HoraAtualizacao##nome)    \
    }
// A bit without an entry, such as 0x1000, stamps nothing. The last pair is written out because its
// fields do not follow the naming the macro relies on.
const Par kParesMestre[] = {
    VB_PAR_MESTRE(0x0001, Filiais),
    VB_PAR_MESTRE(0x0002, Usuario),
    VB_PAR_MESTRE(0x0004, Clientes),
    VB_PAR_MESTRE(0x0008, Vendedores),
    VB_PAR_MESTRE(0x0010, FormasPagamento),
    VB_PAR_MESTRE(0x0020, CondicoesPagamento),
    VB_PAR_MESTRE(0x0040, Mensagens),
    VB_PAR_MESTRE(0x0080, TabPrecos),
    VB_PAR_MESTRE(0x0100, UnidadesMedida),
    VB_PAR_MESTRE(0x0200, ProdutosServicos),
    VB_PAR_MESTRE(0x0400, EstoqueProdutos),
    VB_PAR_MESTRE(0x0800, EmissoresECF),
    VB_PAR_MESTRE(0x2000, Equipamentos),
    {0x80000000u, offsetof(REG_QH_MESTRE, DataUltimaAtualizacaoAutomaticaVelmo),
     offsetof(REG_QH_MESTRE, HoraUltimaAtualizacaoAutomaticaVelmo)},
};

// Same scheme as VB_PAR_MESTRE, but the offsets belong to the monitor record. The two tables can't
// be swapped, since MarcaPares has no way to notice a wrong record type.
#define VB_PAR_SINCRO(bits, nome)                                                  \
    Par {                                                                          \
        bits, offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataAtualizacao##nome), \
            offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, HoraAtualizacao##nome)    \
    }
// Coarser than the master table: 0x0043 is 0x0040, 0x0002 and 0x0001 together, so any of the three
// stamps Controle, and 0x0100 or 0x0200 stamps ProdServ.
const Par kParesSincronizacao[] = {
    VB_PAR_SINCRO(0x0043, Controle),      VB_PAR_SINCRO(0x0004, Cliente),
    VB_PAR_SINCRO(0x0008, Vendedor),      VB_PAR_SINCRO(0x0010, FormaPagto),
    VB_PAR_SINCRO(0x0020, CondicaoPagto), VB_PAR_SINCRO(0x0080, TabPrecos),
    VB_PAR_SINCRO(0x0300, ProdServ),      VB_PAR_SINCRO(0x0400, Estoque),
    VB_PAR_SINCRO(0x0800, ECF),           VB_PAR_SINCRO(0x40000000u, BaseCentral),
};

// Writes today and now into every pair one of whose bits is set.
void MarcaPares(void* registro, const Par* pares, size_t quantidade, uint32_t flags, uint32_t data,
                uint32_t hora) {
    // The record is treated as raw bytes so that one loop serves both record types. The table
    // passed must have been built from the type of the record, and each date and time field must
    // be four bytes wide.
    auto* bytes = static_cast<uint8_t*>(registro);
    for (size_t i = 0; i < quantidade; ++i) {
        // With flags 0x0202 the monitor table stamps Controle (0x0043 & 0x0202 is 0x0002) and
        // ProdServ (0x0300 & 0x0202 is 0x0200) and leaves the other pairs as they were.
        if ((flags & pares[i].bits) == 0) continue;
        // memcpy writes correctly at any offset, even one not aligned for a uint32_t.
        std::memcpy(bytes + pares[i].data, &data, sizeof data);
        std::memcpy(bytes + pares[i].hora, &hora, sizeof hora);
    }
}

// Taking the array by reference keeps sizeof at 4, so the comparison reaches the terminator: "mg"
// equals "MG", but "MGX" does not.
bool Estado(const char (&uf)[4], const char* sigla) {
    return ::strncasecmp(uf, sigla, sizeof uf) == 0;
}

}  // namespace

// Replaces the settings in the master file's header. The lock is taken before the header is read
// and held until it is written, so an update by another writer can't be lost in between.
long CServidorMestre::GravaMestre(_REG_QH_MESTREPS mestre) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MESTRE); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    REG_QH_MESTRE registro{};
    // Position 0 is the header; ordinary records are numbered from 1. Reading it first keeps
    // whatever PsToReg does not set.
    if (const int e = buffer.ArqMestre.LeRegistro(0, &registro); e != 0) return StatusArquivo(e);
    PsToReg(mestre, &registro);
    return StatusArquivo(buffer.ArqMestre.GravaCabecalho(&registro, sizeof registro));
}

// Reads without the lock. The caller's structure is touched only after the header was read, so a
// failure leaves it as it was.
long CServidorMestre::LeMestre(_REG_QH_MESTREPS* mestre) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    if (const long r = buffer.Abrir('L'); r < 0) return r;
    REG_QH_MESTRE registro{};
    if (const int e = buffer.ArqMestre.LeRegistro(0, &registro); e != 0) return StatusArquivo(e);
    RegToPs(registro, mestre);
    return 0;
}

// Stamps the selected dates in the header under the same lock as GravaMestre, since both rewrite
// the whole header. Flags that match no pair write it back unchanged.
long CServidorMestre::GravaDataAtualizacoes(uint32_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MESTRE); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    REG_QH_MESTRE registro{};
    if (const int e = buffer.ArqMestre.LeRegistro(0, &registro); e != 0) return StatusArquivo(e);
    // Date and time are taken once for the call, so all pairs stamped together carry the same
    // moment.
    MarcaPares(&registro, kParesMestre, std::size(kParesMestre), flags, Hoje(), HoraAgora());
    return StatusArquivo(buffer.ArqMestre.GravaCabecalho(&registro, sizeof registro));
}

// Looks through the branch records from 1 and takes the first with this number. Not finding one is
// not an error: the status is 0, indice is 0 and the record is zeroed, so callers must test
// indice. A write with that 0 appends a new record.
long CServidorMestre::BuscaMestreFilial(CQHArqBufferMestre* buffer, uint32_t filial,
                                        int64_t* indice, REG_QH_MESTRE_FILIAL* registro) {
    *indice = 0;
    const int64_t quantidade = buffer->ArqMestreFilial.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_QH_MESTRE_FILIAL lido{};
        if (const int e = buffer->ArqMestreFilial.LeRegistro(i, &lido); e != 0) {
            return StatusArquivo(e);
        }
        if (lido.PonteiroFilial == filial) {
            *indice = i;
            *registro = lido;
            return 0;
        }
    }
    std::memset(registro, 0, sizeof *registro);
    return 0;
}

// Appends the limits as a new run and points the branch record at it; an earlier run is left where
// it is. The caller must hold the master lock, because LeLimiteDesconto expects consecutive
// positions and another writer could otherwise append in the middle.
long CServidorMestre::GravaLimiteDesconto(CQHArqBufferMestre* buffer,
                                          const _REG_QH_MESTRE_FILIALPS& ps,
                                          REG_QH_MESTRE_FILIAL* registro) {
    registro->PosicaoLimiteDesconto = 0;
    registro->QuantidadeLimiteDesconto = 0;
    const uint16_t quantidade = ps.QuantidadeLimiteDesconto;
    const _REG_QH_LIMITE_DESCONTOPS* limites = ps.ListaLimiteDesconto;
    // No list means no run: position and count stay 0, which the reader takes as nothing to load.
    if (limites == nullptr) return 0;
    uint32_t primeiro = 0;
    for (uint16_t i = 0; i < quantidade; ++i) {
        REG_QH_LIMITE_DESCONTO limite{};
        limite.LimiteDesconto = limites[i].LimiteDesconto;
        limite.PonteiroUsuario = limites[i].PonteiroUsuario;
        limite.TipoLimiteDesconto = limites[i].TipoLimiteDesconto;
        // Starts from 0 each time so that every limit is appended. Keeping the last position would
        // overwrite the limit just written.
        int64_t indice = 0;
        if (const int e = buffer->ArqLimiteDesconto.GravaRegistro(&limite, &indice); e != 0) {
            return StatusArquivo(e);
        }
        // Only the first position is kept, as the rest follow from the count: three limits added
        // after five records get 6, 7 and 8, stored as position 6 and count 3.
        if (i == 0) primeiro = static_cast<uint32_t>(indice);
    }
    registro->PosicaoLimiteDesconto = primeiro;
    registro->QuantidadeLimiteDesconto = quantidade;
    return 0;
}

// Updates the branch's record, or appends one if there is none. The search runs under the lock, so
// two writers can't both miss the branch and add it twice.
long CServidorMestre::GravaMestreFilial(uint32_t filial, _REG_QH_MESTRE_FILIALPS mestreFilial) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MESTRE); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;

    int64_t indice = 0;
    REG_QH_MESTRE_FILIAL registro{};
    if (const long r = BuscaMestreFilial(&buffer, filial, &indice, &registro); r < 0) return r;
    if (const long r = GravaLimiteDesconto(&buffer, mestreFilial, &registro); r < 0) return r;
    PsToReg(mestreFilial, &registro);
    // Must come after the last change to the record, because the digest is computed over its
    // contents.
    CQHGeradorMD5().GravaMD5Registro(sizeof registro, &registro);
    // indice still holds the result of the search: the found position is rewritten, and 0 appends.
    return StatusArquivo(buffer.ArqMestreFilial.GravaRegistro(&registro, &indice));
}

// Loads the run written by GravaLimiteDesconto, but only if bit 2 of flags asks for it. On success
// the caller owns the array; on failure the structure gets neither count nor pointer.
long CServidorMestre::LeLimiteDesconto(CQHArqBufferMestre* buffer,
                                       const REG_QH_MESTRE_FILIAL& registro,
                                       _REG_QH_MESTRE_FILIALPS* ps, uint16_t flags) {
    const uint16_t quantidade = registro.QuantidadeLimiteDesconto;
    const uint32_t posicao = registro.PosicaoLimiteDesconto;
    if ((flags & 2) == 0 || quantidade == 0 || posicao == 0) return 0;
    // With nothrow a failed allocation becomes a status instead of an exception. The array form
    // must be released with delete[].
    auto* limites = new (std::nothrow) _REG_QH_LIMITE_DESCONTOPS[quantidade]();
    if (limites == nullptr) return E_OUTOFMEMORY;
    for (uint16_t i = 0; i < quantidade; ++i) {
        REG_QH_LIMITE_DESCONTO limite{};
        if (const int e = buffer->ArqLimiteDesconto.LeRegistro(posicao + i, &limite); e != 0) {
            delete[] limites;
            return StatusArquivo(e);
        }
        limites[i].LimiteDesconto = limite.LimiteDesconto;
        limites[i].PonteiroUsuario = limite.PonteiroUsuario;
        limites[i].TipoLimiteDesconto = limite.TipoLimiteDesconto;
    }
    ps->QuantidadeLimiteDesconto = quantidade;
    ps->ListaLimiteDesconto = limites;
    return 0;
}

// Reads a branch's settings and creates them on first use, so a call that looks like a read may
// write to the file. Branch 0 gives a zeroed structure and success, even before initialisation.
long CServidorMestre::LeMestreFilial(uint32_t filial, _REG_QH_MESTRE_FILIALPS* mestreFilial,
                                     uint16_t flags) {
    std::memset(mestreFilial, 0, sizeof *mestreFilial);
    if (filial == 0) return 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;

    // The second pass reads the branch record the first one created.
    for (int passo = 0; passo < 2; ++passo) {
        // Declared inside the loop so that the second pass opens the file afresh and sees the
        // record just written.
        CQHArqBufferMestre buffer;
        if (const long r = InicializaBuffer(&buffer); r < 0) return r;
        if (const long r = buffer.Abrir('L'); r < 0) return r;
        int64_t indice = 0;
        REG_QH_MESTRE_FILIAL registro{};
        if (const long r = BuscaMestreFilial(&buffer, filial, &indice, &registro); r < 0) return r;

        if (indice != 0) {
            RegToPs(registro, mestreFilial);
            // An empty state means the PAF settings were not filled in yet. A record created by
            // the first pass has none either, so the second pass comes through here.
            if (mestreFilial->UFFilial[0] == '\0') {
                if (const long r = InicializaConfiguracaoPAF(indice, mestreFilial); r < 0) {
                    // Clears what RegToPs already copied, so a failure does not hand back
                    // half-filled settings.
                    std::memset(mestreFilial, 0, sizeof *mestreFilial);
                    return r;
                }
            }
            // registro was read before the PAF settings were filled in, but that step leaves the
            // position and count of the limits alone.
            return LeLimiteDesconto(&buffer, registro, mestreFilial, flags);
        }
        // One attempt at creation is enough; giving up here keeps the loop from writing again.
        if (passo == 1) break;

        // Closed before GravaMestreFilial takes the lock and opens the same file for writing
        // through its own buffer.
        buffer.Fechar();
        mestreFilial->PonteiroFilial = filial;
        const long gravacao = GravaMestreFilial(filial, *mestreFilial);
        // The structure only carried the number of the new branch. Clearing it gives a failed
        // write an empty result and the next pass a clean start.
        std::memset(mestreFilial, 0, sizeof *mestreFilial);
        if (gravacao < 0) return gravacao;
    }
    // Written but not found again: another writer changed the branch's number.
    return QH_E_REGISTRO_INVALIDO;
}

uint8_t CServidorMestre::InicializaPerfilPAF(const std::string& uf) { return PerfilPAFDaUF(uf); }

// Fills the PAF settings from the branch's state and stores them in record indice, which must
// exist. It takes the master lock itself, so a caller must not already hold it.
long CServidorMestre::InicializaConfiguracaoPAF(int64_t indice, _REG_QH_MESTRE_FILIALPS* ps) {
    CQHArqBufferMestre buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_MESTRE); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;
    REG_QH_MESTRE_FILIAL registro{};
    // Read again under the lock, since LeMestreFilial read it without one and it may have changed
    // since.
    if (const int e = buffer.ArqMestreFilial.LeRegistro(indice, &registro); e != 0) {
        return StatusArquivo(e);
    }

    CQHDadosFilial filial;
    // A failed lookup returns before anything is written, so the state stays empty and the next
    // read tries again.
    if (const long r = GetConexoes()->LeFilial(registro.PonteiroFilial, &filial); r < 0) return r;
    CopiaTexto(registro.UFFilial, sizeof registro.UFFilial, filial.GetDados().Estado,
               sizeof filial.GetDados().Estado);
    // strnlen bounds the length, as a text that fills the field would have no terminator.
    const std::string uf(registro.UFFilial, ::strnlen(registro.UFFilial, sizeof registro.UFFilial));
    const uint8_t perfil = InicializaPerfilPAF(uf);

    registro.ConfiguracaoPAF_Perfil = perfil;
    registro.ConfiguracaoPAF_TipoFuncionamentoRede = 0;
    registro.ConfiguracaoPAF_EquipamentoEmissorDAV = perfil != 3 ? 1 : 0;
    registro.ConfiguracaoPAF_EmitePV = 1;
    registro.ConfiguracaoPAF_EmiteDAV = 1;
    registro.ConfiguracaoPAF_RegistroContaCliente = 2;
    // Each programme is switched on by one state, so an "RJ" branch gets only CupomMania. "DF"
    // sets two fields: NotaLegal and the printing of the buyer's CPF or CNPJ.
    registro.ConfiguracaoPAF_MinasLegal = Estado(registro.UFFilial, "MG") ? 1 : 0;
    registro.ConfiguracaoPAF_CupomMania = Estado(registro.UFFilial, "RJ") ? 1 : 0;
    registro.ConfiguracaoPAF_NotaLegal = Estado(registro.UFFilial, "DF") ? 1 : 0;
    registro.ConfiguracaoPAF_ParaibaLegal = Estado(registro.UFFilial, "PB") ? 1 : 0;
    registro.ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente = Estado(registro.UFFilial, "DF") ? 1 : 0;
    registro.ConfiguracaoPAF_TrocoCartao = 2;
    registro.ConfiguracaoPAF_ConsultaPrecoTotalizacao = 2;
    registro.ConfiguracaoPAF_ConsultaPrecoPV = 2;
    registro.ConfiguracaoPAF_ConsultaPrecoDAV = 2;
    registro.ConfiguracaoPAF_RecomporGT = 2;
    registro.ConfiguracaoPAF_Encerrantes = 2;
    registro.ConfiguracaoPAF_PostosCombustiveis = 2;
    registro.ConfiguracaoPAF_BaresRestaurantes = 2;
    registro.ConfiguracaoPAF_FarmaciaManipulacao = 2;
    registro.ConfiguracaoPAF_EmiteDAVOS = 1;
    registro.ConfiguracaoPAF_EmiteContaCliente = 2;
    registro.ConfiguracaoPAF_TransportePassageiros = 2;
    registro.ConfiguracaoPAF_PostoPedagio = 2;
    registro.ConfiguracaoPAF_EstacionamentoMoteis = 2;
    registro.ConfiguracaoPAF_PrestServCinemasEspetaculos = 2;
    // Profiles up to 2 put the manual note on the receipt screen, higher ones on a separate
    // screen, so exactly one of the two fields is 1. Profile 3 gives 1 for the separate screen and
    // 0 for the PV bar code.
    const bool notaNaTelaCupom = perfil <= 2;
    registro.ConfiguracaoPAF_NotaManualTelaDiversa = notaNaTelaCupom ? 0 : 1;
    registro.ConfiguracaoPAF_NotaManualTelaCupom = notaNaTelaCupom ? 1 : 0;
    registro.ConfiguracaoPAF_ImprimirCodBarrasPV = perfil != 3 ? 1 : 0;

    CQHGeradorMD5().GravaMD5Registro(sizeof registro, &registro);
    // A position other than 0 makes the write replace that record instead of appending.
    int64_t posicao = indice;
    if (const int e = buffer.ArqMestreFilial.GravaRegistro(&registro, &posicao); e != 0) {
        return StatusArquivo(e);
    }
    // Gives the caller the stored values, so LeMestreFilial need not read the record again.
    RegToPs(registro, ps);
    return 0;
}

// Records that a till has synchronised, with one monitor record per printer. Refused on a local
// base. The lock covers both search and write, so two tills can't both add a record for the same
// printer.
long CServidorMestre::AtualizaDataSincronizacao(_REG_QH_INFO_SINCRONIZACAOPS* info) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferSincronizacao buffer;
    if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, false, MARCA_MESTRE); r < 0) return r;
    if (const long r = buffer.Abrir('G'); r < 0) return r;

    // An unknown serial number is not an error: its monitor record has no printer.
    CQHDadosEmissorECF emissor;
    const std::string serial(info->NumeroSerial,
                             ::strnlen(info->NumeroSerial, sizeof info->NumeroSerial));
    // A failed lookup counts as printer 0, so all unknown serial numbers share one monitor record.
    const uint32_t ecf = GetConexoes()->LeEmissorECFFromSerial(serial, &emissor, 1) < 0
                             ? 0
                             : emissor.GetPonteiroECF();

    int64_t indice = 0;
    REG_QH_MONITORAMENTO_SINCRONIZACAO registro{};
    const int64_t quantidade = buffer.ArqSincronizacao.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade && indice == 0; ++i) {
        REG_QH_MONITORAMENTO_SINCRONIZACAO lido{};
        if (const int e = buffer.ArqSincronizacao.LeRegistro(i, &lido); e != 0) {
            return StatusArquivo(e);
        }
        if (lido.PonteiroECF == ecf) {
            indice = i;
            registro = lido;
        }
    }
    // No record yet: the zeroed one gets its printer number, and indice 0 makes the write append
    // it.
    if (indice == 0) registro.PonteiroECF = ecf;

    MarcaPares(&registro, kParesSincronizacao, std::size(kParesSincronizacao),
               info->FlagsAtualizacao, Hoje(), HoraAgora());
    // Zero means the till reported no movement date, so the stored one is kept.
    if (info->DataUltimoMovimento != 0) registro.DataUltimoMovimento = info->DataUltimoMovimento;
    return StatusArquivo(buffer.ArqSincronizacao.GravaRegistro(&registro, &indice));
}

long CServidorMestre::BuscaMonitoramentoSincronizacao(
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro,
    _REG_QH_LISTA_MONITORAMENTO_SINCRONIZACAOPS* lista) {
    // Emptied before the first return, so the caller finds a valid empty list after any early
    // failure.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    CQHArqBufferSincronizacao buffer;
    if (const long r = InicializaBuffer(&buffer, false); r < 0) return r;
    // The search holds the lock while it reads.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, false, MARCA_MESTRE); r < 0) return r;
    // No till has synchronised yet: a search finds nothing and makes no file.
    if (buffer.ExisteArquivo(0x1, 0, false) == 0) return 0;
    if (const long r = buffer.Abrir('L'); r < 0) return r;

    // Collected first, because the size of the list is known only after the filters have run.
    std::vector<_REG_QH_MONITORAMENTO_SINCRONIZACAOPS> achados;
    const int64_t quantidade = buffer.ArqSincronizacao.GetQuantidadeRegistros();
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_QH_MONITORAMENTO_SINCRONIZACAO registro{};
        if (const int e = buffer.ArqSincronizacao.LeRegistro(i, &registro); e != 0) {
            return StatusArquivo(e);
        }
        if (filtro.PonteiroECF != 0 && registro.PonteiroECF != filtro.PonteiroECF) continue;
        // The monitor record holds no branch, so the printer must be looked up. That happens only
        // when a branch is asked for and the printer filter has passed. A failed lookup ends the
        // search with its status.
        if (filtro.PonteiroFilial != 0) {
            CQHDadosEmissorECF emissor;
            if (const long r = GetConexoes()->LeEmissorECF(registro.PonteiroECF, &emissor, 1);
                r < 0) {
                return r;
            }
            if (emissor.GetPonteiroFilial() != filtro.PonteiroFilial) continue;
        }
        _REG_QH_MONITORAMENTO_SINCRONIZACAOPS ps;
        RegToPs(registro, &ps);
        achados.push_back(ps);
    }
    if (const long r = AlocaLista(lista, static_cast<uint32_t>(achados.size())); r < 0) return r;
    // An empty vector may return a null pointer, which memcpy must not get even for zero bytes.
    if (!achados.empty())
        std::memcpy(lista->Lista, achados.data(), achados.size() * sizeof achados[0]);
    return 0;
}
