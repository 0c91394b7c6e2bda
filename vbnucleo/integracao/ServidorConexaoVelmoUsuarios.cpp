// Users and their branches, the password check and the permissions.
#include <atomic>
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/servidor/StatusServidor.h"

using namespace velmo;

namespace {

// Sizes of the records on disk, also used for the read buffers, which the code below indexes by
// fixed offset without a bounds test. In a user record the first branch link is at 12, the link
// count at 16, the login name at 18, the full name at 36, the supervisor flag at 95 and the
// deleted flag at 96.
constexpr uint32_t kTamanhoUsuario = 184;
// The branch position takes bytes 0 to 3 and the ERP's branch number bytes 4 and 5.
constexpr uint32_t kTamanhoLink = 8;
// Bytes 0 to 3 hold the user's position; the permission bytes start at 4.
constexpr uint32_t kTamanhoPermissao = 256;

// The runs of permissions: disk offset, interface offset, length.
struct Corrida {
    uint16_t disco;
    uint16_t interface;
    uint16_t quantidade;
};
// Both conversions walk this table, so a changed run alters reading and writing together. The
// order differs between the two sides: disk 14 and 15 go to interface 16 and 17, while disk 18 and
// 19 go to 14 and 15. Disk 238 is the fifth byte of the last run and lands at 87 + 4 = 91.
// Interface byte 10 belongs to no run and stays zero.
constexpr Corrida kPermissoes[] = {
    {4, 4, 6},     {11, 11, 3},   {14, 16, 2},   {16, 18, 2},   {18, 14, 2},   {32, 20, 4},
    {64, 24, 6},   {80, 30, 6},   {96, 36, 4},   {128, 40, 4},  {160, 44, 25}, {192, 69, 2},
    {209, 71, 6},  {224, 77, 5},  {229, 86, 1},  {230, 82, 4},  {234, 87, 5},
};

// Shared by all server objects of the process. Null selects the check against the stored hash.
std::atomic<CServidorConexaoVelmo::VerificadorSenha> g_verificador{nullptr};

}  // namespace

void CServidorConexaoVelmo::DefineVerificadorSenha(VerificadorSenha verificador) {
    g_verificador.store(verificador);
}

// Opens its own buffer and reads the hash record at the user's own position. The result is only
// yes or no, so a file that can't be opened or read counts as a wrong password.
bool CServidorConexaoVelmo::ConfereSenhaArmazenada(const CServidorConexaoVelmo& servidor,
                                                   uint32_t usuario, const std::string&,
                                                   const std::string& senha) {
    CQHArqBufferUsuario buffer;
    if (servidor.InicializaBuffer(&buffer) < 0 || buffer.Abrir('L') < 0) return false;
    REG_QH_USUARIO_HASH hash{};
    // A user without a hash record (or with an empty one) never passes.
    if (buffer.ArqUsuarioHash.LeRegistro(usuario, &hash) != 0) return false;
    const bool confere = CQHSenhaUsuario::ConfereSenha(senha.data(), senha.size(), hash);
    // The local copy of the hash is wiped once the comparison no longer needs it.
    CQHSenhaUsuario::Apaga(&hash, sizeof hash);
    return confere;
}

// Converts the raw record only. The position comes from the caller because the record doesn't hold
// it, and the branch list is left empty for LeUsuarioFilial to fill.
void CServidorConexaoVelmo::RegToPsUsuario(uint32_t posicao, const uint8_t* r,
                                           _REG_QH_USUARIOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroUsuario = posicao;
    CopiaCampo(&ps->PonteiroVelmoUsuario, r, 0);
    CopiaCampo(&ps->PonteiroVelmoVendedor, r, 4);
    CopiaCampo(&ps->PonteiroVendedor, r, 8);
    CopiaTextoEm(ps->Apelido, sizeof ps->Apelido, r, 18);
    CopiaTextoEm(ps->Nome, sizeof ps->Nome, r, 36);
    // No password leaves this object (the stored field only ever held zeros).
    CQHDadosUsuario::LimparSenha(*ps);
    ps->TestarEnter = r[94];
    ps->UsuarioSupervisor = r[95];
}

// A user's links lie in one unbroken run: with a first link of 1 and a count of 3, records 1, 2
// and 3 are read. A zero in either field means no branches, which is a success with the list left
// null.
long CServidorConexaoVelmo::LeUsuarioFilial(const uint8_t* usuario, _REG_QH_USUARIOPS* ps,
                                            CQHArqBufferUsuario* buffer) {
    const uint32_t primeiro = U32(usuario, 12);
    const uint16_t n = U16(usuario, 16);
    if (primeiro == 0 || n == 0) return 0;
    auto* filiais = AlocaArray<_REG_QH_USUARIO_FILIALPS>(n);
    if (filiais == nullptr) return E_OUTOFMEMORY;
    // Attached before the links are read, so after a failure halfway the caller still holds the
    // array and has to delete it.
    ps->ListaFilialAtiva = filiais;
    ps->QuantidadeFilialAtiva = n;
    std::vector<uint8_t> link(kTamanhoLink);
    for (uint32_t k = 0; k < n; ++k) {
        // The sum is made in 64 bits so that a high first position can't wrap round.
        if (const long r = LeRegistro(buffer->ArqUsuarioFilial, int64_t{primeiro} + k, &link); r < 0) {
            return r;
        }
        filiais[k].PonteiroFilial = U32(link.data(), 0);
        filiais[k].PonteiroVelmoFilial = U16(link.data(), 4);
    }
    return 0;
}

// Callers that read many users pass their open buffer; with null the method opens one for this
// call alone. Deleted users are read like the others. The structure is cleared first, so it is in
// a known state after a failure, but a branch list left in it by an earlier call must be released
// beforehand.
long CServidorConexaoVelmo::LeUsuario(uint32_t posicao, _REG_QH_USUARIOPS* usuario,
                                      CQHArqBufferUsuario* buffer) {
    std::memset(usuario, 0, sizeof *usuario);
    CQHArqBufferUsuario proprio;
    if (buffer == nullptr) {
        if (const long r = AbreBuffer(&proprio); r < 0) return r;
        buffer = &proprio;
    }
    std::vector<uint8_t> registro(kTamanhoUsuario);
    if (const long r = LeRegistro(buffer->ArqUsuario, posicao, &registro); r < 0) return r;
    RegToPsUsuario(posicao, registro.data(), usuario);
    return LeUsuarioFilial(registro.data(), usuario, buffer);
}

// A zero or empty field in the filter sets no limit, and the remaining ones must all match.
// Deleted users never pass. The branch filter is not handled here, since it needs the link file;
// BuscaUsuario applies it afterwards.
bool CServidorConexaoVelmo::VerificaFiltroUsuario(uint32_t posicao, const uint8_t* r,
                                                  const _REG_QH_FILTRO_USUARIOPS& filtro) const {
    if (r[96] != 0) return false;
    if (filtro.PonteiroUsuario != 0 && filtro.PonteiroUsuario != posicao) return false;
    if (filtro.PonteiroVelmoUsuario != 0 && filtro.PonteiroVelmoUsuario != U32(r, 0)) return false;
    const char* apelido = reinterpret_cast<const char*>(r + 18);
    if (filtro.VerificaSenha != 0) {
        // The name first, so that only the named user's hash is derived.
        if (!TextoIgual(filtro.Apelido, apelido, sizeof filtro.Apelido)) return false;
        // Loaded once, so the null test and the call use the same pointer even if another thread
        // changes it in between.
        VerificadorSenha verificador = g_verificador.load();
        if (verificador == nullptr) verificador = &ConfereSenhaArmazenada;
        return verificador(*this, posicao, Texto(apelido, 18),
                           Texto(filtro.Senha, sizeof filtro.Senha));
    }
    if (filtro.Apelido[0] == '\0') return true;
    return TextoIgual(filtro.Apelido, apelido, sizeof filtro.Apelido);
}

// Works in two passes: the first collects the positions that match, the second allocates an array
// of exactly that size and reads each user in full. A status above zero from opening the files is
// kept and returned on success. No match is also a success, with a null list and a count of 0.
long CServidorConexaoVelmo::BuscaUsuario(const _REG_QH_FILTRO_USUARIOPS& filtro,
                                         _REG_QH_LISTA_USUARIOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferUsuario buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<uint32_t> posicoes;
    std::vector<uint8_t> registro(kTamanhoUsuario);
    std::vector<uint8_t> link(kTamanhoLink);
    const int64_t n = Quantidade(buffer.ArqUsuario);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer.ArqUsuario, p, &registro); r < 0) return r;
        const auto posicao = static_cast<uint32_t>(p);
        if (!VerificaFiltroUsuario(posicao, registro.data(), filtro)) continue;
        // The user must have a link to the wanted branch. The walk stops at the first match, and a
        // user without links is dropped.
        if (filtro.PonteiroFilial != 0) {
            const uint32_t primeiro = U32(registro.data(), 12);
            const uint16_t links = U16(registro.data(), 16);
            bool naFilial = false;
            for (uint32_t k = 0; primeiro != 0 && k < links && !naFilial; ++k) {
                if (const long r = LeRegistro(buffer.ArqUsuarioFilial, int64_t{primeiro} + k, &link);
                    r < 0) {
                    return r;
                }
                naFilial = U32(link.data(), 0) == filtro.PonteiroFilial;
            }
            if (!naFilial) continue;
        }
        posicoes.push_back(posicao);
    }
    if (posicoes.empty()) return abertura;
    auto* array = AlocaArray<_REG_QH_USUARIOPS>(posicoes.size());
    if (array == nullptr) return E_OUTOFMEMORY;
    // Handed over before the users are read, so that an error in the second pass leaves the caller
    // able to release the list.
    lista->Lista = array;
    lista->Quantidade = static_cast<uint32_t>(posicoes.size());
    for (size_t i = 0; i < posicoes.size(); ++i) {
        if (const long r = LeUsuario(posicoes[i], &array[i], &buffer); r < 0) return r;
    }
    return abertura;
}

// With todas set, each mapped byte becomes 1 and the disk record isn't looked at. Bytes outside
// the runs stay zero in both cases.
void CServidorConexaoVelmo::RegToPsPermissao(uint32_t usuario, const uint8_t* disco,
                                             _REG_QH_USUARIO_PERMISSAOPS* ps, bool todas) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroUsuario = usuario;
    auto* saida = reinterpret_cast<uint8_t*>(ps);
    for (const Corrida& c : kPermissoes) {
        for (uint16_t i = 0; i < c.quantidade; ++i) {
            saida[c.interface + i] = todas ? 1 : disco[c.disco + i];
        }
    }
}

// Builds the whole record anew, so disk bytes outside the runs are written as zero. The user comes
// from the argument; the position inside ps is ignored.
void CServidorConexaoVelmo::PsToRegPermissao(uint32_t usuario,
                                             const _REG_QH_USUARIO_PERMISSAOPS& ps,
                                             uint8_t* disco) {
    std::memset(disco, 0, kTamanhoPermissao);
    std::memcpy(disco, &usuario, 4);
    const auto* entrada = reinterpret_cast<const uint8_t*>(&ps);
    for (const Corrida& c : kPermissoes) {
        for (uint16_t i = 0; i < c.quantidade; ++i) disco[c.disco + i] = entrada[c.interface + i];
    }
}

// Permission records carry the user's position in their first four bytes and are not stored at
// that position, hence the scan from the start. Not finding one is no error: the return is 0 and
// posicao stays 0. The buffer then holds the last record read, another user's, so callers must
// test posicao before using it.
long CServidorConexaoVelmo::ProcuraPermissao(CQHArqBufferUsuario* buffer, uint32_t usuario,
                                             int64_t* posicao, std::vector<uint8_t>* registro) {
    *posicao = 0;
    registro->assign(kTamanhoPermissao, 0);
    const int64_t n = Quantidade(buffer->ArqUsuarioPermissao);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqUsuarioPermissao, p, registro); r < 0) return r;
        if (U32(registro->data(), 0) == usuario) {
            *posicao = p;
            return 0;
        }
    }
    return 0;
}

// The result depends on the user: a deleted one gets only the position, one with a record gets its
// bytes, a supervisor without a record gets everything, and any other user gets all zeros,
// position included.
long CServidorConexaoVelmo::LePermissaoUsuario(uint32_t usuario,
                                               _REG_QH_USUARIO_PERMISSAOPS* permissao) {
    std::memset(permissao, 0, sizeof *permissao);
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    std::vector<uint8_t> registro(kTamanhoUsuario);
    // Held by pointer so that it can be destroyed and built again around the update below.
    auto buffer = std::make_unique<CQHArqBufferUsuario>();
    if (const long r = AbreBuffer(buffer.get()); r < 0) return r;
    long leitura = LeRegistro(buffer->ArqUsuario, usuario, &registro);
    if (leitura < 0) {
        // A local base returns the read error as it is; otherwise one update and one more read are
        // tried.
        if (GetBaseLocal()) return leitura;
        // A user new to this base: branches and users again from the ERP.
        buffer.reset();
        if (const long r = GetConexoes()->AtualizarBaseDados(0x0003); r < 0) return r;
        buffer = std::make_unique<CQHArqBufferUsuario>();
        if (const long r = AbreBuffer(buffer.get()); r < 0) return r;
        leitura = LeRegistro(buffer->ArqUsuario, usuario, &registro);
        if (leitura < 0) return leitura;
    }
    // Tested before the permission file is searched, so a record left from before the deletion
    // grants nothing.
    if (registro[96] != 0) {
        permissao->PonteiroUsuario = usuario;
        return 0;
    }
    int64_t posicao = 0;
    std::vector<uint8_t> disco;
    if (const long r = ProcuraPermissao(buffer.get(), usuario, &posicao, &disco); r < 0) return r;
    if (posicao != 0) {
        RegToPsPermissao(usuario, disco.data(), permissao, false);
    } else if (registro[95] != 0) {
        RegToPsPermissao(usuario, disco.data(), permissao, true);
    }
    return 0;
}

// Checks the user this object was initialised with, not the user being edited. A supervisor passes
// whatever the permission record says; for others the byte at the given interface offset must be
// exactly 1. A failed read counts as a refusal, and the details are left in m_erroAcesso.
long CServidorConexaoVelmo::VerificaDireito(size_t offsetPermissao) {
    _REG_QH_USUARIOPS usuario{};
    const long r = LeUsuario(GetUsuario(), &usuario);
    // Released before the first return, as LeUsuario may have allocated it even when it reports an
    // error.
    delete[] usuario.ListaFilialAtiva;
    if (r >= 0 && usuario.UsuarioSupervisor != 0) return 0;
    _REG_QH_USUARIO_PERMISSAOPS permissoes{};
    if (r >= 0 && LePermissaoUsuario(GetUsuario(), &permissoes) >= 0 &&
        reinterpret_cast<const uint8_t*>(&permissoes)[offsetPermissao] == 1) {
        return 0;
    }
    m_erroAcesso.SetErro(QH_E_ACESSO_NEGADO, kCodigoServidor);
    m_erroAcesso.SetCodigoErro(kMensagemSemPermissao);
    m_erroAcesso.SetTipoErro(CQHDadosErro::kErro);
    return QH_E_ACESSO_NEGADO;
}

long CServidorConexaoVelmo::GravaPermissaoUsuario(uint32_t usuario,
                                                  _REG_QH_USUARIO_PERMISSAOPS* permissao) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    m_erroAcesso = CQHDadosErro();
    // Only a supervisor or a user who may keep permissions writes them.
    if (const long r =
            VerificaDireito(offsetof(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterPermissaoUsuario));
        r < 0) {
        return r;
    }
    CQHArqBufferUsuario buffer;
    if (const long r = InicializaBuffer(&buffer); r < 0) return r;
    // The mark is taken before the files are opened for writing. If another process holds it, the
    // method ends here with nothing changed.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, buffer, GetBaseLocal(), MARCA_DADOS_VELMO); r < 0) return r;
    // From here on errors are kept in r instead of returned, so that the buffer is closed and the
    // mark released on each path.
    long r = buffer.Abrir('G');
    std::vector<uint8_t> registro(kTamanhoUsuario);
    if (r >= 0) r = LeRegistro(buffer.ArqUsuario, usuario, &registro);
    int64_t posicao = 0;
    std::vector<uint8_t> disco;
    if (r >= 0) r = ProcuraPermissao(&buffer, usuario, &posicao, &disco);
    if (r >= 0) {
        // Clears the caller's structure too, which shows the caller what was really stored.
        if (registro[96] != 0) std::memset(permissao, 0, sizeof *permissao);
        PsToRegPermissao(usuario, *permissao, disco.data());
        // The position found by the search makes this replace the user's record; a position of 0
        // adds a new one.
        r = StatusArquivo(buffer.ArqUsuarioPermissao.GravaBloco(disco.data(), &posicao,
                                                                 kTamanhoPermissao));
        CQHArqEx::LimpaMarcaCompartilhada();
    }
    // Closed first and released second, so that no other process gets the mark while these files
    // are still open for writing.
    const long fechamento = buffer.Fechar();
    marca.LiberaMarca();
    // An earlier error takes precedence over one from closing.
    if (r < 0) return r;
    return fechamento < 0 ? fechamento : 0;
}
