// Companies, login, company record, branches and the branch logo.
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/base/AlocaMemoriaZerada.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// Answers from two sources: the local files for the company record and the branches, and the ERP,
// through CQHAtualizaDadosVelmo, for the database list, the login, the company name and the logo.
// A branch record becomes a structure in RegToPsFilial, whether read alone by LeFilial or in a
// list by BuscaFiliais. ExisteFilial and AtualizaListaFiliais are built on that list, and the
// second one fills m_mapaFiliais, the object's set of branches open to its user.
constexpr uint32_t kTamanhoFilial = 752;
constexpr uint32_t kTamanhoEmpresa = 512;
constexpr uint32_t kTamanhoUsuario = 184;
constexpr uint32_t kTamanhoUsuarioFilial = 8;

}  // namespace

// The list is emptied before the query is prepared, so a failure there still leaves the caller a
// valid empty list.
long CServidorConexaoVelmo::BuscaListaBaseDados(_REG_QH_LISTA_BASE_DADOSPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.BuscaListaBaseDados(lista);
}

// The session is opened with the company, user and session number of the inicializa argument, not
// with those of this object; the local base alone comes from here.
long CServidorConexaoVelmo::FazLogin(const _REG_QH_INICIALIZAPS& inicializa,
                                     const _REG_QH_USUARIOPS& entrada, _REG_QH_USUARIOPS* saida) {
    std::memset(saida, 0, sizeof *saida);
    CQHDadosInicializa dados;
    dados.CopiarDe(&inicializa);
    CQHAtualizaDadosVelmo consulta;
    consulta.SetBaseLocal(GetBaseLocal());
    if (const long r = consulta.Inicializa(dados.GetEmpresa(), dados.GetUsuario(),
                                           dados.GetNumeroSessao());
        r < 0) {
        return r;
    }
    REG_QH_USUARIO usuario{};
    // Apelido and Senha are fixed-width fields, so their sizes go along to bound the reading.
    const long r = consulta.FazLogin(Texto(entrada.Apelido, sizeof entrada.Apelido),
                                     Texto(entrada.Senha, sizeof entrada.Senha), &usuario);
    if (r < 0) return r;
    // The ERP's own key stands for the position; no password goes back.
    RegToPsUsuario(usuario.PonteiroVelmoUsuario, reinterpret_cast<const uint8_t*>(&usuario), saida);
    return r;
}

long CServidorConexaoVelmo::RazaoSocial(const _REG_QH_INICIALIZACAO_INPS& entrada,
                                        _REG_QH_INICIALIZACAO_OUTPS* saida) {
    std::memset(saida, 0, sizeof *saida);
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    return consulta.RazaoSocial(entrada, saida);
}

long CServidorConexaoVelmo::LeEmpresa(_REG_QH_EMPRESAPS* empresa) {
    std::memset(empresa, 0, sizeof *empresa);
    CQHArqBufferEmpresa buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoEmpresa);
    // The company is the file's record 0.
    if (const long r = LeRegistro(buffer.ArqEmpresa, 0, &registro); r < 0) return r;
    auto* saida = reinterpret_cast<uint8_t*>(empresa);
    // Three pieces make up the record: 14 raw bytes, the name starting at 14, and 16 raw bytes
    // from 164. The raw copies need the structure to keep the same offsets as the disk.
    std::memcpy(saida, registro.data(), 14);
    CopiaTextoEm(empresa->RazaoSocial, sizeof empresa->RazaoSocial, registro.data(), 14);
    std::memcpy(saida + 164, registro.data() + 164, 16);
    return 0;
}

// Each numeric field is copied by its own disk offset, and the position comes from the caller.
// Byte 672 is not copied: VerificaFiltroFilial uses it to leave a record out.
void CServidorConexaoVelmo::RegToPsFilial(uint32_t posicao, const uint8_t* r, _REG_QH_FILIALPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroFilial = posicao;
    CopiaCampo(&ps->PonteiroVelmoFilial, r, 0);
    CopiaCampo(&ps->PonteiroVelmoMunicipio, r, 8);
    CopiaCampo(&ps->CodigoMunicipioIBGE, r, 12);
    CopiaCampo(&ps->PonteiroVelmoClienteIntegracao, r, 16);
    CopiaCampo(&ps->PonteiroClienteIntegracao, r, 20);
    CopiaCampo(&ps->PonteiroVelmoCFOPProduto, r, 24);
    CopiaCampo(&ps->PonteiroVelmoCFOPMercadoria, r, 26);
    CopiaCampo(&ps->PonteiroVelmoCFOPSubstTributaria, r, 28);
    CopiaCampo(&ps->PonteiroVelmoCFOPServico, r, 30);
    // The texts lie at the same offsets on disk, 32 to 668.
    struct {
        char* campo;
        size_t largura;
        size_t offset;
    } const textos[] = {
        {ps->Codigo, 6, 32},           {ps->RazaoSocial, 150, 38},
        {ps->NomeFantasia, 40, 188},   {ps->CnpjCpf, 20, 228},
        {ps->InscricaoEstadual, 20, 248}, {ps->InscricaoMunicipal, 20, 268},
        {ps->Endereco, 60, 288},       {ps->Numero, 6, 348},
        {ps->Bairro, 40, 354},         {ps->ComplementoEndereco, 40, 394},
        {ps->Cidade, 42, 434},         {ps->Estado, 4, 476},
        {ps->CEP, 10, 480},            {ps->DDD, 6, 490},
        {ps->Telefone, 10, 496},       {ps->Fax, 10, 506},
        {ps->Titular, 60, 516},        {ps->Email, 60, 576},
        {ps->CodigoCFOPProduto, 8, 636}, {ps->CodigoCFOPMercadoria, 8, 644},
        {ps->CodigoCFOPSubstTributaria, 8, 652}, {ps->CodigoCFOPServico, 8, 660},
    };
    // The table leaves no gaps, as each offset plus its width gives the next one: 32 + 6 = 38, 38
    // + 150 = 188, up to 660 + 8 = 668, where the single-byte fields begin. A changed width shifts
    // whatever comes after it.
    for (const auto& t : textos) CopiaTextoEm(t.campo, t.largura, r, t.offset);
    ps->TipoPessoa = r[668];
    ps->ContribuinteIPI = r[669];
    ps->OptanteSimples = r[670];
    ps->UtilizaNFeZV = r[671];
    ps->IncProgConcessaoCreditosLei415908 = r[673];
    ps->ExerceComercioAtacadistaVarejista = r[674];
}

// A nonzero byte 672 excludes the branch whatever the filter says. Zero pointers and an empty code
// in the filter set no condition.
bool CServidorConexaoVelmo::VerificaFiltroFilial(uint32_t posicao, const uint8_t* r,
                                                 const _REG_QH_FILTRO_FILIALPS& filtro) {
    if (r[672] != 0) return false;
    if (filtro.PonteiroFilial != 0 && filtro.PonteiroFilial != posicao) return false;
    if (filtro.PonteiroVelmoFilial != 0 && filtro.PonteiroVelmoFilial != U32(r, 0)) return false;
    if (filtro.Codigo[0] != '\0' &&
        !TextoIgual(filtro.Codigo, reinterpret_cast<const char*>(r + 32), 6)) {
        return false;
    }
    return true;
}

long CServidorConexaoVelmo::LeRegFilial(uint32_t posicao, std::vector<uint8_t>* registro) {
    // This also gives the vector its 752 bytes before the read, and a failed opening leaves the
    // caller a zeroed record of full size.
    registro->assign(kTamanhoFilial, 0);
    CQHArqBufferFilial buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    return LeRegistro(buffer.ArqFilial, posicao, registro);
}

long CServidorConexaoVelmo::LeFilial(uint32_t posicao, _REG_QH_FILIALPS* filial) {
    std::memset(filial, 0, sizeof *filial);
    std::vector<uint8_t> registro;
    if (const long r = LeRegFilial(posicao, &registro); r < 0) return r;
    RegToPsFilial(posicao, registro.data(), filial);
    return 0;
}

// The candidates come either from the whole branch file or from the links of the user, and both
// roads pass through the same filter. TodasFiliais chooses the first.
long CServidorConexaoVelmo::BuscaFiliais(const _REG_QH_FILTRO_FILIALPS& filtro,
                                         _REG_QH_LISTA_FILIALPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferFilial buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_FILIALPS> elementos;
    std::vector<uint8_t> registro(kTamanhoFilial);
    // Reads one branch and keeps it if it passes. A branch refused by the filter returns 0 like an
    // accepted one, so just a read error stops the search.
    auto considera = [&](uint32_t posicao) -> long {
        if (const long r = LeRegistro(buffer.ArqFilial, posicao, &registro); r < 0) return r;
        if (!VerificaFiltroFilial(posicao, registro.data(), filtro)) return 0;
        _REG_QH_FILIALPS ps{};
        RegToPsFilial(posicao, registro.data(), &ps);
        elementos.push_back(ps);
        return 0;
    };
    if (filtro.TodasFiliais != 0) {
        const int64_t n = Quantidade(buffer.ArqFilial);
        for (int64_t p = 1; p <= n; ++p) {
            if (const long r = considera(static_cast<uint32_t>(p)); r < 0) return r;
        }
    } else {
        // The branches linked to this object's user, in link order.
        CQHArqBufferUsuario usuarios;
        if (const long r = AbreBuffer(&usuarios); r < 0) return r;
        std::vector<uint8_t> usuario(kTamanhoUsuario);
        if (const long r = LeRegistro(usuarios.ArqUsuario, GetUsuario(), &usuario); r < 0) return r;
        // The user record gives the first link at offset 12 and the number of links at 16: with 40
        // and 3, links 40, 41 and 42 are read. Each link starts with the position of its branch.
        const uint32_t primeiro = U32(usuario.data(), 12);
        const uint16_t links = U16(usuario.data(), 16);
        std::vector<uint8_t> link(kTamanhoUsuarioFilial);
        for (uint32_t k = 0; k < links; ++k) {
            if (const long r = LeRegistro(usuarios.ArqUsuarioFilial, int64_t{primeiro} + k, &link);
                r < 0) {
                return r;
            }
            if (const long r = considera(U32(link.data(), 0)); r < 0) return r;
        }
    }
    if (const long r = EntregaLista(&elementos, lista); r < 0) return r;
    return abertura;
}

long CServidorConexaoVelmo::ExisteFilial(const std::u16string& codigo, _REG_QH_FILIALPS* filial) {
    return ExisteFilial(Ansi(codigo), filial);
}

// TodasFiliais stays zero in the filter, so the code is looked for among the branches linked to
// the user. If there is none the result is still a success and filial stays zeroed.
long CServidorConexaoVelmo::ExisteFilial(const std::string& codigo, _REG_QH_FILIALPS* filial) {
    std::memset(filial, 0, sizeof *filial);
    _REG_QH_FILTRO_FILIALPS filtro{};
    // The code is cut to the width of the field; the rest of the filter is already zero.
    std::memcpy(filtro.Codigo, codigo.data(), std::min(codigo.size(), sizeof filtro.Codigo));
    _REG_QH_LISTA_FILIALPS lista{};
    const long r = BuscaFiliais(filtro, &lista);
    // The first match is copied by value, so it survives the release of the list just below.
    if (r >= 0 && lista.Quantidade > 0) *filial = lista.Lista[0];
    LiberaLista(&lista);
    return r;
}

// The ERP knows the branch by its own key, so the local record is read first to turn the position
// into PonteiroVelmoFilial.
long CServidorConexaoVelmo::GetLogoFilial(uint32_t posicao, _REG_QH_LISTA_BYTESPS* bytes) {
    std::memset(bytes, 0, sizeof *bytes);
    _REG_QH_FILIALPS filial{};
    if (const long r = LeFilial(posicao, &filial); r < 0) return r;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    _REG_QH_LISTA_BYTESPS temporario{};
    const long r = consulta.GetLogoFilial(filial.PonteiroVelmoFilial, &temporario);
    // A branch without a logo ends here too, with the ERP's status and an empty result.
    if (r < 0 || temporario.Quantidade == 0) {
        delete[] temporario.Lista;
        return r;
    }
    uint8_t* bloco = nullptr;
    if (!AlocaMemoriaZerada(temporario.Quantidade, &bloco)) {
        delete[] temporario.Lista;
        return E_OUTOFMEMORY;
    }
    // The ERP's buffer is released with delete[] here, so the caller receives a copy in memory
    // from AlocaMemoriaZerada instead.
    std::memcpy(bloco, temporario.Lista, temporario.Quantidade);
    bytes->Quantidade = temporario.Quantidade;
    bytes->Lista = bloco;
    delete[] temporario.Lista;
    return r;
}

void CServidorConexaoVelmo::AtualizaListaFiliais() {
    // The map is cleared before the search, so a failure leaves it empty instead of keeping
    // branches from an earlier call.
    m_mapaFiliais.clear();
    _REG_QH_FILTRO_FILIALPS filtro{};
    _REG_QH_LISTA_FILIALPS lista{};
    if (BuscaFiliais(filtro, &lista) < 0) {
        LiberaLista(&lista);
        return;
    }
    // Reserves about a fifth more than needed, 121 places for 100 branches, so that the insertions
    // don't rehash. Just the keys matter: the filters test presence, and the value stored is 0.
    m_mapaFiliais.reserve(static_cast<size_t>(lista.Quantidade * 1.21));
    for (uint32_t i = 0; i < lista.Quantidade; ++i) m_mapaFiliais[lista.Lista[i].PonteiroFilial] = 0;
    LiberaLista(&lista);
}
