// Fiscal printers: read, by serial, lists filtered by the user's branches,
// and the update of what the printer reported, under lock 4.
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/servidor/StatusServidor.h"

using namespace velmo;

namespace {

// Turns 248-byte disk records into the PS structures handed to callers, through RegToPsECF for the
// fixed part and LeEmissorECFAliquota for the rates. List searches run in two passes on one open
// buffer: BuscaPonteirosEmissorECFGeral collects the positions that pass the filter, then
// LePonteirosEmissorECFGeral reads those positions in full. The filter depends on m_mapaFiliais,
// so the branch map has to be refreshed before a scan. AtualizaEmissorECF goes the other way,
// patching a found record while it holds the mark.
constexpr uint32_t kTamanhoECF = 248;
constexpr uint32_t kTamanhoAliquota = 16;
// Without this bit in the flags LeEmissorECFAliquota returns at once and allocates nothing, so a
// caller that needs no rates avoids those reads.
constexpr uint16_t kLeAliquotas = 0x0002;

// The position comes from the caller because the record doesn't hold it. Bytes 12 to 19, the first
// rate and the rate count, are left to LeEmissorECFAliquota.
void RegToPsECF(uint32_t posicao, const uint8_t* r, _REG_QH_EMISSOR_ECFPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroECF = posicao;
    CopiaCampo(&ps->PonteiroVelmoECF, r, 0);
    CopiaCampo(&ps->PonteiroVelmoFilial, r, 4);
    CopiaCampo(&ps->PonteiroFilial, r, 8);
    // The raw copies rely on the byte layout of the structure. The first takes 23 bytes from 20,
    // so it ends at 42, right before Codigo at 43.
    auto* saida = reinterpret_cast<uint8_t*>(ps);
    // 20 to 42 and the texts lie at the same offsets on disk.
    std::memcpy(saida + 20, r + 20, 23);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 43);
    CopiaTextoEm(ps->Marca, sizeof ps->Marca, r, 53);
    CopiaTextoEm(ps->Modelo, sizeof ps->Modelo, r, 83);
    CopiaTextoEm(ps->NumeroSerial, sizeof ps->NumeroSerial, r, 105);
    CopiaTextoEm(ps->VersaoSB, sizeof ps->VersaoSB, r, 175);
    CopiaTextoEm(ps->Tipo, sizeof ps->Tipo, r, 187);
    // Six bytes from 195 end at 200, which leaves out byte 201, the one VerificaFiltroEmissorECF
    // tests to drop a record.
    std::memcpy(saida + 195, r + 195, 6);
}

// The rates of a printer are consecutive records: with 7 at offset 12 and 3 at offset 16,
// positions 7, 8 and 9 are read. A count of zero is a success with no array.
long LeEmissorECFAliquota(const uint8_t* registro, _REG_QH_EMISSOR_ECFPS* ps, CQHArqBufferECF* buffer,
                          uint16_t flags) {
    const uint32_t primeira = U32(registro, 12);
    const uint32_t n = U32(registro, 16);
    if ((flags & kLeAliquotas) == 0 || n == 0) return 0;
    auto* aliquotas = AlocaArray<_REG_QH_EMISSOR_ECF_ALIQUOTAPS>(n);
    if (aliquotas == nullptr) return E_OUTOFMEMORY;
    // The array is attached before the reads, so a read that fails halfway leaves it reachable
    // from ps for the caller to release.
    ps->ListaAliquota = aliquotas;
    ps->QuantidadeAliquota = n;
    std::vector<uint8_t> aliquota(kTamanhoAliquota);
    for (uint32_t i = 0; i < n; ++i) {
        // The sum is made in 64 bits, since a 32-bit one could wrap round to a low position.
        if (const long r = LeRegistro(buffer->ArqEmissoraECFAliquota, int64_t{primeira} + i, &aliquota);
            r < 0) {
            return r;
        }
        CopiaCampo(&aliquotas[i].Aliquota, aliquota.data(), 0);
        CopiaTextoEm(aliquotas[i].CodigoAliquota, sizeof aliquotas[i].CodigoAliquota, aliquota.data(), 8);
        aliquotas[i].TipoAliquota = aliquota[14];
    }
    return 0;
}

// The first record with the serial (case-insensitive, 30 characters).
long LeRegEmissorECFFromSerial(CQHArqBufferECF* buffer, const char (&serie)[30],
                               std::vector<uint8_t>* registro, int64_t* posicao) {
    std::vector<uint8_t> lido(kTamanhoECF);
    // Positions count from 1 and the last one is n itself, which leaves 0 free to mean "no
    // record".
    const int64_t n = Quantidade(buffer->ArqEmissoraECF);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqEmissoraECF, p, &lido); r < 0) return r;
        if (TextoIgual(serie, reinterpret_cast<const char*>(lido.data() + 105), 30)) {
            *registro = lido;
            *posicao = p;
            return 0;
        }
    }
    // Not finding the serial is also a success: the record comes back zeroed and *posicao is not
    // touched, so the caller must set it to 0 beforehand to tell the two cases apart.
    registro->assign(kTamanhoECF, 0);
    return 0;
}

// The text is cut at N bytes and the rest is zero. A text of N bytes or more leaves no terminator,
// so whoever reads the field has to bound it by its width, as the 30-character comparison of
// serials does.
template <size_t N>
void PoeTexto(char (&campo)[N], const std::string& texto) {
    std::memset(campo, 0, N);
    std::memcpy(campo, texto.data(), std::min(texto.size(), N));
}

}  // namespace

// All the conditions must hold, and a zero pointer or empty text in the filter sets no condition.
// The caller must have run AtualizaListaFiliais first, since the branch test looks in
// m_mapaFiliais.
bool CServidorConexaoVelmo::VerificaFiltroEmissorECF(uint32_t posicao, const uint8_t* r,
                                                     const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro) const {
    const auto* f = reinterpret_cast<const uint8_t*>(&filtro);
    if (r[201] != 0) return false;
    // A nonzero byte 53 in the filter lifts the restriction to the user's branches; the other
    // conditions still apply.
    if (f[53] == 0 && !m_mapaFiliais.contains(U32(r, 8))) return false;
    if (filtro.PonteiroECF != 0 && filtro.PonteiroECF != posicao) return false;
    if (filtro.PonteiroVelmoECF != 0 && filtro.PonteiroVelmoECF != U32(r, 0)) return false;
    if (filtro.PonteiroFilial != 0 && filtro.PonteiroFilial != U32(r, 8)) return false;
    // The filter texts are read by offset: the 10-character code lies at 12 to 21 and the serial
    // starts at 22.
    const char* serie = reinterpret_cast<const char*>(f + 22);
    if (serie[0] != '\0' && !TextoIgual(serie, reinterpret_cast<const char*>(r + 105), 30)) {
        return false;
    }
    const char* codigo = reinterpret_cast<const char*>(f + 12);
    if (codigo[0] != '\0' && !TextoIgual(codigo, reinterpret_cast<const char*>(r + 43), 10)) {
        return false;
    }
    return true;
}

// The position alone decides here, with no filter applied. The structure is zeroed before anything
// can fail, so an error doesn't leave old data in it.
long CServidorConexaoVelmo::LeEmissorECF(uint32_t posicao, _REG_QH_EMISSOR_ECFPS* emissor,
                                         uint16_t flags) {
    std::memset(emissor, 0, sizeof *emissor);
    CQHArqBufferECF buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoECF);
    if (const long r = LeRegistro(buffer.ArqEmissoraECF, posicao, &registro); r < 0) return r;
    RegToPsECF(posicao, registro.data(), emissor);
    return LeEmissorECFAliquota(registro.data(), emissor, &buffer, flags);
}

long CServidorConexaoVelmo::LeEmissorECFFromSerial(const std::u16string& serie,
                                                   _REG_QH_EMISSOR_ECFPS* emissor, uint16_t flags) {
    return LeEmissorECFFromSerial(Ansi(serie), emissor, flags);
}

// An unknown serial is not an error: the status of the opening is returned and emissor stays
// zeroed, so PonteiroECF equal to 0 tells the caller that nothing was found.
long CServidorConexaoVelmo::LeEmissorECFFromSerial(const std::string& serie,
                                                   _REG_QH_EMISSOR_ECFPS* emissor, uint16_t flags) {
    std::memset(emissor, 0, sizeof *emissor);
    CQHArqBufferECF buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    char procurado[30];
    PoeTexto(procurado, serie);
    std::vector<uint8_t> registro;
    int64_t posicao = 0;
    if (const long r = LeRegEmissorECFFromSerial(&buffer, procurado, &registro, &posicao); r < 0) {
        return r;
    }
    if (posicao == 0) return abertura;
    RegToPsECF(static_cast<uint32_t>(posicao), registro.data(), emissor);
    return LeEmissorECFAliquota(registro.data(), emissor, &buffer, flags);
}

long CServidorConexaoVelmo::BuscaPonteirosEmissorECFGeral(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                                          CQHArqBufferECF* buffer,
                                                          std::vector<uint32_t>* posicoes) {
    // Refreshed once per scan, not per record. If the refresh fails the map stays empty, and then
    // no printer passes unless byte 53 of the filter is set.
    AtualizaListaFiliais();
    std::vector<uint8_t> registro(kTamanhoECF);
    const int64_t n = Quantidade(buffer->ArqEmissoraECF);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqEmissoraECF, p, &registro); r < 0) return r;
        if (VerificaFiltroEmissorECF(static_cast<uint32_t>(p), registro.data(), filtro)) {
            posicoes->push_back(static_cast<uint32_t>(p));
        }
    }
    return 0;
}

// Entry i of emissores receives the record at posicoes[i], so the caller must provide room for
// quantidade entries. The first failure stops the loop with the earlier entries already filled.
long CServidorConexaoVelmo::LePonteirosEmissorECFGeral(uint32_t quantidade, const uint32_t* posicoes,
                                                       _REG_QH_EMISSOR_ECFPS* emissores,
                                                       CQHArqBufferECF* buffer, uint16_t flags) {
    std::vector<uint8_t> registro(kTamanhoECF);
    for (uint32_t i = 0; i < quantidade; ++i) {
        if (const long r = LeRegistro(buffer->ArqEmissoraECF, posicoes[i], &registro); r < 0) return r;
        RegToPsECF(posicoes[i], registro.data(), &emissores[i]);
        if (const long r = LeEmissorECFAliquota(registro.data(), &emissores[i], buffer, flags); r < 0) {
            return r;
        }
    }
    return 0;
}

long CServidorConexaoVelmo::BuscaPonteirosEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                                     _REG_QH_PONTEIROSPS* ponteiros) {
    std::memset(ponteiros, 0, sizeof *ponteiros);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferECF buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<uint32_t> posicoes;
    if (const long r = BuscaPonteirosEmissorECFGeral(filtro, &buffer, &posicoes); r < 0) return r;
    if (posicoes.empty()) return abertura;
    // The vector dies on return, so the positions are copied to an array that the caller keeps. An
    // empty result allocates nothing.
    uint32_t* array = AlocaArray<uint32_t>(posicoes.size());
    if (array == nullptr) return E_OUTOFMEMORY;
    std::memcpy(array, posicoes.data(), posicoes.size() * sizeof(uint32_t));
    ponteiros->Quantidade = static_cast<uint32_t>(posicoes.size());
    ponteiros->Lista = array;
    return abertura;
}

long CServidorConexaoVelmo::LePonteirosEmissorECF(uint32_t quantidade, const uint32_t* posicoes,
                                                  _REG_QH_EMISSOR_ECFPS* emissores, uint16_t flags) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferECF buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    return LePonteirosEmissorECFGeral(quantidade, posicoes, emissores, &buffer, flags);
}

long CServidorConexaoVelmo::BuscaEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                                            _REG_QH_LISTA_EMISSOR_ECFPS* lista, uint16_t flags) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    CQHArqBufferECF buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<uint32_t> posicoes;
    if (const long r = BuscaPonteirosEmissorECFGeral(filtro, &buffer, &posicoes); r < 0) return r;
    if (posicoes.empty()) return abertura;
    auto* array = AlocaArray<_REG_QH_EMISSOR_ECFPS>(posicoes.size());
    if (array == nullptr) return E_OUTOFMEMORY;
    // The list takes the array before the records are read, so that LiberaListaEmissorECF can
    // release it if one of the reads fails.
    lista->Lista = array;
    lista->Quantidade = static_cast<uint32_t>(posicoes.size());
    const long r = LePonteirosEmissorECFGeral(lista->Quantidade, posicoes.data(), array, &buffer, flags);
    if (r < 0) {
        LiberaListaEmissorECF(lista);
        return r;
    }
    return abertura;
}

// From the opening on, errors travel in r instead of returning, because the file must be closed
// and the mark released on every path.
long CServidorConexaoVelmo::AtualizaEmissorECF(const _REG_QH_INFO_EMISSOR_ECFPS* informacao,
                                               _REG_QH_EMISSOR_ECFPS* emissor) {
    std::memset(emissor, 0, sizeof *emissor);
    CQHArqBufferECF buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // Without the lock nothing is written.
    CQHArqMarca marca;
    // The mark comes before the opening for writing, so the record is searched, patched and
    // written within the same lock.
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_ECF); r < 0) return r;
    long r = buffer.Abrir('G');
    std::vector<uint8_t> registro;
    int64_t posicao = 0;
    if (r >= 0) r = LeRegEmissorECFFromSerial(&buffer, informacao->NumeroSerial, &registro, &posicao);
    // A serial that no record carries is not found: an appended record
    // without serial or branch could never be found again.
    if (r >= 0 && posicao == 0) r = QH_E_REGISTRO_INVALIDO;
    if (r >= 0) {
        // The ranges are cleared by first and last byte: 53 to 104 is 52 bytes, the 30 of Marca
        // plus the 22 of Modelo, and 175 to 194 is 20, the 12 of VersaoSB plus the 8 of Tipo. The
        // serial between them, from 105, is kept because it is what finds the record.
        std::memset(registro.data() + 53, 0, 104 - 53 + 1);
        std::memset(registro.data() + 175, 0, 194 - 175 + 1);
        std::memcpy(registro.data() + 53, informacao->Marca, 30);
        std::memcpy(registro.data() + 83, informacao->Modelo, 22);
        std::memcpy(registro.data() + 175, informacao->VersaoSB, 12);
        std::memcpy(registro.data() + 187, informacao->Tipo, 8);
        registro[42] = informacao->MFAdicional;
        std::memcpy(registro.data() + 28, &informacao->DataSB, 4);
        std::memcpy(registro.data() + 32, &informacao->HoraSB, 4);
        // A changed record carries its digest again: the data check reads it.
        m_md5->GravaMD5Registro(kTamanhoECF, registro.data());
        r = StatusArquivo(buffer.ArqEmissoraECF.GravaBloco(registro.data(), &posicao, kTamanhoECF));
        CQHArqEx::LimpaMarcaCompartilhada();
        if (r >= 0) RegToPsECF(static_cast<uint32_t>(posicao), registro.data(), emissor);
    }
    // The file is closed while the mark is still held. An error of the update takes precedence
    // over one of the closing.
    const long fechamento = buffer.Fechar();
    marca.LiberaMarca();
    if (r < 0) return r;
    return fechamento < 0 ? fechamento : 0;
}
